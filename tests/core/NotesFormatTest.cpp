#include "core/card/NotesFormat.h"

#include <gtest/gtest.h>

namespace {

struct SizeCase {
    const char* typed;
    int applied;
};

class NotesFontSize : public testing::TestWithParam<SizeCase> {};

TEST_P(NotesFontSize, takesTheTypedWholeNumberElseEight) {
    EXPECT_EQ(NotesFormat::fontSize(QString::fromUtf8(GetParam().typed)), GetParam().applied);
}

INSTANTIATE_TEST_SUITE_P(Texts, NotesFontSize,
                         testing::Values(SizeCase{"10", 10}, SizeCase{"11", 11}, SizeCase{" 36 ", 36},
                                         SizeCase{"72", 72}, SizeCase{"x", 8}, SizeCase{"", 8}, SizeCase{"11.5", 8},
                                         SizeCase{"0", 8}, SizeCase{"-4", 8}, SizeCase{"100000", 8}));

struct AlignmentCase {
    Qt::Alignment qt;
    NotesFormat::Alignment button;
};

class NotesAlignment : public testing::TestWithParam<AlignmentCase> {};

TEST_P(NotesAlignment, mapsAParagraphToItsButton) {
    EXPECT_EQ(NotesFormat::alignmentOf(GetParam().qt), GetParam().button);
}

using A = NotesFormat::Alignment;
INSTANTIATE_TEST_SUITE_P(Paragraphs, NotesAlignment,
                         testing::Values(AlignmentCase{Qt::Alignment(), A::Left}, AlignmentCase{Qt::AlignLeft, A::Left},
                                         AlignmentCase{Qt::AlignLeft | Qt::AlignTop, A::Left},
                                         AlignmentCase{Qt::AlignHCenter, A::Centre},
                                         AlignmentCase{Qt::AlignCenter, A::Centre},
                                         AlignmentCase{Qt::AlignRight, A::Right},
                                         AlignmentCase{Qt::AlignJustify, A::Full},
                                         AlignmentCase{Qt::AlignAbsolute | Qt::AlignLeft, A::Other},
                                         AlignmentCase{Qt::AlignAbsolute | Qt::AlignRight, A::Other}));

TEST(NotesAlignmentButtons, eachButtonSetsTheAlignmentItShows) {
    for (const A button : {A::Left, A::Centre, A::Right, A::Full})
        EXPECT_EQ(NotesFormat::alignmentOf(NotesFormat::toQt(button)), button);
}

} // namespace
