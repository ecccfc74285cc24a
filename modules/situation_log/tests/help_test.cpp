// Help requests: the context's decision matrix and the dialog it may open.
#include "situation_fixture.h"

using namespace situation_test;
using ::testing::ElementsAre;
using ::testing::ElementsAreArray;
using ::testing::IsEmpty;

TEST_F(Situation, HelpRunsTheMatrixOfItsContextAndOpensNoDialog) {
    Make(6);
    QelData C::*const matrices[] = {&C::helpMatrix1, &C::helpMatrix2, &C::helpMatrix3,
                                    &C::helpMatrix4, &C::helpMatrix5, &C::helpMatrix6};
    struct Case {
        double context;
        bool runs;
    } cases[] = {{0, true},  {1, true},  {2, true},  {2.9, true}, {3, true},
                 {4, true},  {5, true},  {-1, false}, {6, false}, {-0.5, true}};
    for (const Case& c : cases) {
        Clear();
        s().helpEntry = QelData(9.0);
        s().helpContext = QelData(c.context);
        ASSERT_TRUE(Run(C::kAppelALaide));
        if (c.runs) {
            // A fresh one-column matrix, one row (choice 0, weight 1), then its evaluation.
            EXPECT_THAT(Names(), ElementsAre("ADDROW", "EVALMATRIX")) << c.context;
            EXPECT_THAT(CallsOf("ADDROW").front(), ::testing::StartsWith("ADDROW(matrix1{}, 2, 0, 1)"));
            EXPECT_THAT(CallsOf("EVALMATRIX").front(), ::testing::StartsWith("EVALMATRIX(matrix1{0:1}, 2,"));
            EXPECT_EQ(s().helpMatrixResult.GetDoubleValue(), 1.0);
        } else {
            EXPECT_THAT(Calls(), IsEmpty()) << c.context;
        }
        EXPECT_EQ(s().helpEntry.GetDoubleValue(), 0.0);
        for (QelData C::*m : matrices) EXPECT_TRUE((s().*m).IsEmpty()) << c.context;
    }
}

TEST_F(Situation, AChosenHelpEntryOpensTheKnowledgeDialog) {
    // No base matrix chooses an entry; an answer that sets one stands in for a derived matrix.
    Make(6);
    s().helpContext = QelData(1.0);
    Clear();
    host.SetAnswer("EVALMATRIX", [this](qel::engine::LpiCall& c) {
        c[2] = QelData(2.0);
        s().helpEntry = QelData(14.0);
    });
    ASSERT_TRUE(Run(C::kAppelALaide));
    EXPECT_THAT(Names(), ElementsAre("ADDROW", "EVALMATRIX", "KNOWLEDGEINITDIALOG", "KNOWLEDGESETTITLE",
                                     "KNOWLEDGESETDATA", "KNOWLEDGESHOWDIALOG"));
    EXPECT_EQ(CallsOf("KNOWLEDGESETTITLE").front(), "KNOWLEDGESETTITLE(20059)");
    EXPECT_EQ(CallsOf("KNOWLEDGESETDATA").front(), "KNOWLEDGESETDATA(no-id, 14)");
    // The matrix's first choice takes the entry back: no dialog.
    Clear();
    host.SetAnswer("EVALMATRIX", [this](qel::engine::LpiCall& c) {
        c[2] = QelData(1.0);
        s().helpEntry = QelData(14.0);
    });
    ASSERT_TRUE(Run(C::kAppelALaide));
    EXPECT_THAT(Names(), ElementsAre("ADDROW", "EVALMATRIX"));
    EXPECT_EQ(s().helpEntry.GetDoubleValue(), 0.0);
}
