// The colour and font choosers, answered by the test as a user would.

#include "AnswerDialog.h"
#include "Dialogs.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QColorDialog>
#include <QFontDialog>
#include <QTimer>

#include <functional>

namespace {

TEST(ColorDialog, KeepsTheConfirmedColourAndShowsItNextTime)
{
    TColorDialog dialog(nullptr);
    EXPECT_EQ(dialog.Color(), clBlack);
    WhenOpen<QColorDialog>([](QColorDialog* open) {
        EXPECT_EQ(open->currentColor(), QColor(0, 0, 0));
        open->setCurrentColor(QColor(1, 2, 3));
        open->accept();
    });
    EXPECT_TRUE(dialog.Execute());
    EXPECT_EQ(dialog.Color(), TColor(0x030201));

    WhenOpen<QColorDialog>([](QColorDialog* open) {
        EXPECT_EQ(open->currentColor(), QColor(1, 2, 3)) << "the last choice";
        open->setCurrentColor(QColor(9, 9, 9));
        open->reject();
    });
    EXPECT_FALSE(dialog.Execute());
    EXPECT_EQ(dialog.Color(), TColor(0x030201)) << "cancelled: nothing changes";
}

TEST(FontDialog, KeepsTheConfirmedFontButItsColour)
{
    TFontDialog dialog(nullptr);
    dialog.Font()->SetColor(clNavy);
    WhenOpen<QFontDialog>([](QFontDialog* open) {
        QFont font("DejaVu Serif");
        font.setPixelSize(20);
        font.setBold(true);
        font.setItalic(true);
        open->setCurrentFont(font);
        open->accept();
    });
    ASSERT_TRUE(dialog.Execute());
    EXPECT_EQ(dialog.Font()->Name(), AnsiString("DejaVu Serif"));
    EXPECT_EQ(dialog.Font()->Height(), -20);
    EXPECT_EQ(dialog.Font()->Style(), (TFontStyles{fsBold, fsItalic}));
    EXPECT_EQ(dialog.Font()->Color(), clNavy);

    WhenOpen<QFontDialog>([](QFontDialog* open) { open->reject(); });
    EXPECT_FALSE(dialog.Execute());
    EXPECT_EQ(dialog.Font()->Name(), AnsiString("DejaVu Serif"));
}

}
