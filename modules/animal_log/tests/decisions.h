#pragma once
// Watches and steers the creature's decision matrices: every row added is recorded per
// evaluation, and a test may script the results of the next evaluations; unscripted
// evaluations take the heaviest row, ties to the first, as the host does.
#include <deque>
#include <utility>
#include <vector>

#include "testhost.h"

namespace animal_test {

struct Decisions {
    using Rows = std::vector<std::pair<double, double>>;  // (choice, weight) in the order added
    std::vector<Rows> evaluated;                           // rows of each evaluation, in order
    std::vector<int32_t> columns;                          // choices each evaluated matrix declared
    Rows building;
    std::deque<int32_t> scripted;                          // results of the next evaluations

    explicit Decisions(qel::test::Host& host) {
        host.SetAnswer("ADDROW", [this](qel::engine::LpiCall& c) {
            building.emplace_back(c[2].GetDoubleValue(), c[3].GetDoubleValue());
            c[0].MatrixAddRow(c[2].GetDoubleValue(), c[3].GetDoubleValue());
        });
        host.SetAnswer("EVALMATRIX", [this](qel::engine::LpiCall& c) {
            // Every row's choice lies among the choices the matrix was declared with.
            for (const auto& [choice, weight] : building)
                EXPECT_LT(choice, c[0].MatrixColumns()) << "a row beyond the matrix's choices";
            evaluated.push_back(building);
            columns.push_back(c[0].MatrixColumns());
            building.clear();
            if (!scripted.empty()) {
                c[2] = QelData(static_cast<double>(scripted.front()));
                scripted.pop_front();
                return;
            }
            double choice = 0, weight = 0, bestChoice = 0, bestWeight = 0;
            bool any = false;
            for (int32_t i = 1; c[0].MatrixRow(i, choice, weight); ++i) {
                if (!any || weight > bestWeight) {
                    bestChoice = choice;
                    bestWeight = weight;
                    any = true;
                }
            }
            if (any) c[2] = QelData(bestChoice + 1);
        });
    }
    const Rows& Last() const {
        static const Rows none;
        return evaluated.empty() ? none : evaluated.back();
    }
};

}  // namespace animal_test
