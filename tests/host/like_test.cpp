/*
 * Checks the Like matcher against a table of pattern and call pairs, each marked as matching or
 * not.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "testhost.h"

namespace {
using ::testing::Not;
using qel::test::Like;

TEST(Like, TokensStandForArgumentsOrText) {
    struct Case {
        const char* pattern;
        const char* call;
        bool matches;
    };
    // A % takes exactly one argument, even empty; a ? refuses a blank or the whole word empty, yet
    // accepts emptyish; a * may span several arguments, commas included. Other characters stand
    // for themselves, so the dot in 1.5 does not match the 0 in 105.
    const Case cases[] = {
        {"STARTSOUND(@o1, %, -1)", "STARTSOUND(@o1, 7, -1)", true},
        {"STARTSOUND(@o1, %, -1)", "STARTSOUND(@o1, empty, -1)", true},
        {"STARTSOUND(@o1, %, -1)", "STARTSOUND(@o1, 7, 8, -1)", false},
        {"STARTSOUND(@o1, ?, -1)", "STARTSOUND(@o1, 7, -1)", true},
        {"STARTSOUND(@o1, ?, -1)", "STARTSOUND(@o1, empty, -1)", false},
        {"STARTSOUND(@o1, ?, -1)", "STARTSOUND(@o1, , -1)", false},
        {"STARTSOUND(@o1, ?)", "STARTSOUND(@o1, empty)", false},
        {"STARTSOUND(@o1, ?)", "STARTSOUND(@o1, emptyish)", true},
        {"STARTSOUND(?, ?)", "STARTSOUND(@o1, id#3)", true},
        {"CHECKPILE(*)", "CHECKPILE(@o1, 1, empty)", true},
        {"CHECKPILE(*, empty)", "CHECKPILE(@o1, 1, 2)", false},
        {"CHECKPILE(*, empty)", "CHECKPILE(@o1, 1, empty)", true},
        // The whole call: neither what came back after it nor a call cut short.
        {"A(1)", "A(1) \u2192 [2]=3", false},
        {"A(1, 2)", "A(1", false},
        {"A(1.5)", "A(105)", false},
    };
    for (const Case& c : cases) {
        // Names the pair in a failure message, since all rows share the same two assertions.
        SCOPED_TRACE(std::string(c.pattern) + " ~ " + c.call);
        if (c.matches)
            EXPECT_THAT(std::string(c.call), Like(c.pattern));
        else
            EXPECT_THAT(std::string(c.call), Not(Like(c.pattern)));
    }
}
}  // namespace
