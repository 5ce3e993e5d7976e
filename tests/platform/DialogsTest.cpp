// The colour and font choosers, answered by the test as a user would.

#include "AnswerDialog.h"
#include "Dialogs.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QColorDialog>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QScopeGuard>
#include <QTest>
#include <QTimer>

#include <cstdint>
#include <functional>

namespace {

// The answer is set up before Execute, which returns only when the dialog has closed. TColor keeps
// red in the lowest byte, so QColor(1, 2, 3) is stored as 0x030201. The same dialog object runs
// twice: the second run has to open on the stored colour and, when rejected, leave it as it was.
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

// The font dialog's parts, found by the object names it gives them.
struct TFontDialogParts {
    explicit TFontDialogParts(QDialog* dialog) : Dialog(dialog) {}

    // A part that is missing is reported and returned as null, so one run names all the missing
    // parts. ASSERT could not be used here, since it returns without a value.
    template <typename Widget>
    Widget* Find(const char* name) const
    {
        auto* part = Dialog->findChild<Widget*>(QString::fromLatin1(name));
        EXPECT_NE(part, nullptr) << "no " << name;
        return part;
    }

    // AnswerFontDialog checks this before it calls the answer, so answers can use the parts
    // without testing them for null.
    bool Complete() const
    {
        return Family && Style && Size && SizeList && SizeMessage && Underline && StrikeOut && Color && Sample && Ok &&
               Cancel;
    }

    // Has to stay the first member: members are initialised in the order they are declared, and
    // the Find calls below already search through it.
    QDialog* Dialog;
    QListWidget* Family = Find<QListWidget>("familyList");
    QListWidget* Style = Find<QListWidget>("styleList");
    QLineEdit* Size = Find<QLineEdit>("sizeEdit");
    QListWidget* SizeList = Find<QListWidget>("sizeList");
    QLabel* SizeMessage = Find<QLabel>("sizeMessage");
    QCheckBox* Underline = Find<QCheckBox>("underlineCheck");
    QCheckBox* StrikeOut = Find<QCheckBox>("strikeOutCheck");
    QComboBox* Color = Find<QComboBox>("colorCombo");
    QLabel* Sample = Find<QLabel>("sample");
    QPushButton* Ok = Find<QPushButton>("okButton");
    QPushButton* Cancel = Find<QPushButton>("cancelButton");
};

// Answers the font dialog once it is open. Whatever the answer leaves open is cancelled, so that a
// failed check cannot leave the test waiting on the dialog.
void AnswerFontDialog(std::function<void(const TFontDialogParts&)> answer)
{
    // The answer is captured by value, because it runs later, during Execute, when this function
    // has long returned.
    WhenOpen<QDialog>([answer](QDialog* open) {
        // Set up before the checks, so it also runs when a part is missing or an ASSERT leaves the
        // answer early. The visibility test matters: rejecting a dialog that was already accepted
        // would turn its result into a cancel.
        const auto closeWhatIsLeftOpen = qScopeGuard([open] {
            if (open->isVisible())
                open->reject();
        });
        EXPECT_EQ(open->objectName(), QStringLiteral("FontDialog"));
        EXPECT_EQ(open->windowTitle(), QStringLiteral("Font"));
        const TFontDialogParts parts(open);
        if (parts.Complete())
            answer(parts);
    });
}

// Clicks the row showing the text, as a user picks it.
void Pick(QListWidget* list, const char* text)
{
    // Exact matching keeps "Bold" from also finding "Bold Italic", and a count of one rules out
    // both a missing and a doubled entry. A failed ASSERT leaves only this helper; the answer that
    // called it goes on.
    const QList<QListWidgetItem*> found = list->findItems(QString::fromUtf8(text), Qt::MatchExactly);
    ASSERT_EQ(found.size(), 1) << text;
    // The click goes to a point in the viewport, so a row further down the list must first be
    // scrolled into view or the click would miss it.
    list->scrollToItem(found.first());
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(found.first()).center());
    ASSERT_EQ(list->currentItem(), found.first()) << text;
}

// Types over whatever the size shows.
void TypeSize(QLineEdit* size, const char* text)
{
    // The old text is deleted by a key of its own, because typing an empty string sends no keys at
    // all; the test of refused sizes relies on this for its "" case.
    size->selectAll();
    QTest::keyClick(size, Qt::Key_Backspace);
    QTest::keyClicks(size, QString::fromUtf8(text));
}

// findText gives -1 for an unknown name, and setting that index would clear the choice, hence the
// check. Setting the index from code emits currentIndexChanged but not activated, so the dialog
// hears of the choice only through the former.
void ChooseColor(QComboBox* color, const char* name)
{
    const int row = color->findText(QString::fromUtf8(name));
    ASSERT_GE(row, 0) << name;
    color->setCurrentIndex(row);
}

// The colour as it shows on screen, a system colour as the user's setting for it.
QColor Rgb(TColor color)
{
    // A system colour such as clWindowText is a reference to a setting and holds no red, green or
    // blue of its own, so it is resolved before the bytes are taken apart, red from the lowest.
    const auto rgb = static_cast<std::uint32_t>(ColorToRGB(color));
    return QColor(rgb & 0xFF, (rgb >> 8) & 0xFF, (rgb >> 16) & 0xFF);
}

// Heights follow the Windows convention: a negative one is the character height in pixels, a
// positive one the cell height, and 0 leaves the choice to the default.
void SetUpFont(TFont& font, const char* name, int height, TFontStyles style, TColor color)
{
    font.SetName(name);
    font.SetHeight(height);
    font.SetStyle(style);
    font.SetColor(color);
}

// Each case opens the dialog on one font, compares what it shows, then changes every part and
// cancels.
TEST(FontDialog, OpensOnItsFontsValuesAndACancelKeepsThem)
{
    struct TCase {
        const char* Name;
        int Height;
        TFontStyles Style;
        TColor Color;
        // The points shown for the height, at 96 pixels to the inch: 11 pixels are 11 * 72 / 96 =
        // 8.25, shown as 8; 19 give 14.25, shown as 14; 20 give exactly 15. The cell height 13
        // gives 9.75 and shows as 10, and height 0 shows as 8.
        const char* Size;
        // Covers bold and italic only. Underline and strikeout have their own boxes, so an italic,
        // struck out font still reads "Italic".
        const char* StyleShown;
        const char* ColorShown;
        int Colors;  // The standard sixteen, and the font's own colour when it is none of them.
    };
    const TCase cases[] = {
        {"MS Sans Serif", -11, {}, clWindowText, "8", "Regular", "Window Text", 17},
        {"DejaVu Serif", -19, {fsBold, fsItalic, fsUnderline}, clNavy, "14", "Bold Italic", "Navy", 16},
        {"Courier New", -20, {fsItalic, fsStrikeOut}, TColor(0x123456), "15", "Italic", "Custom", 17},
        {"MS Sans Serif", 0, {fsBold}, clMoneyGreen, "8", "Bold", "Money Green", 17},
        {"MS Sans Serif", 13, {}, clRed, "10", "Regular", "Red", 16},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(testing::Message() << c.Name << " " << c.Height << " " << c.ColorShown);
        TFontDialog dialog(nullptr);
        SetUpFont(*dialog.Font(), c.Name, c.Height, c.Style, c.Color);
        // A copy of the font's whole data, so the comparison after the cancel is not limited to
        // the parts the dialog shows.
        const TFontData before = dialog.Font()->Data();
        AnswerFontDialog([&c](const TFontDialogParts& open) {
            ASSERT_NE(open.Family->currentItem(), nullptr);
            EXPECT_EQ(open.Family->currentItem()->text(), QString::fromUtf8(c.Name));
            EXPECT_EQ(open.Family->findItems(QString::fromUtf8(c.Name), Qt::MatchExactly).size(), 1)
                << "offered once, installed or not";
            EXPECT_EQ(open.Size->text(), QString::fromUtf8(c.Size));
            ASSERT_NE(open.Style->currentItem(), nullptr);
            EXPECT_EQ(open.Style->currentItem()->text(), QString::fromUtf8(c.StyleShown));
            EXPECT_EQ(open.Underline->isChecked(), c.Style.Contains(fsUnderline));
            EXPECT_EQ(open.StrikeOut->isChecked(), c.Style.Contains(fsStrikeOut));
            EXPECT_EQ(open.Color->currentText(), QString::fromUtf8(c.ColorShown));
            EXPECT_EQ(open.Color->count(), c.Colors);
            EXPECT_TRUE(open.Ok->isEnabled()) << "the size it opens on is accepted";

            // Everything changed, then cancelled.
            Pick(open.Family, "DejaVu Sans");
            Pick(open.Style, "Bold Italic");
            TypeSize(open.Size, "30");
            open.Underline->click();
            open.StrikeOut->click();
            ChooseColor(open.Color, "Purple");
            QTest::mouseClick(open.Cancel, Qt::LeftButton);
        });
        EXPECT_FALSE(dialog.Execute());
        EXPECT_EQ(dialog.Font()->Data(), before);
    }
}

// Points are rounded, so converting there and back would alter a font nobody touched: 14 pixels
// are 10.5 points, shown as 11, and 11 points would come back as 15 pixels. The height may
// therefore change only when the size ends up different from the one the dialog opened on, even if
// it was retyped in between.
TEST(FontDialog, OkStoresTheChoiceAndWhatWasLeftAloneStaysExact)
{
    struct TCase {
        const char* What;
        // The font the dialog opens on; its name is "MS Sans Serif", its colour clWindowText.
        int StartHeight = -11;
        TFontStyles StartStyle{};
        // What the user does; nullptr leaves a part alone.
        const char* Family = nullptr;
        const char* Style = nullptr;
        const char* PickedSize = nullptr;
        const char* TypedSize = nullptr;
        // A click toggles the box, so for a font that starts underlined it takes the underline
        // off; the last case depends on this.
        bool ClickUnderline = false;
        bool ClickStrikeOut = false;
        const char* Color = nullptr;
        // What the font holds after OK.
        const char* Name = "MS Sans Serif";
        // Chosen points become pixels by 96 / 72, rounded and made negative: 20 gives 26.67 and so
        // -27, 13 gives 17.33 and so -17, 72 gives -96.
        int Height = -11;
        TFontStyles Stored{};
        TColor StoredColor = clWindowText;
    };
    const TCase cases[] = {
        {.What = "nothing changed: 11 points shown, 14 pixels kept", .StartHeight = -14, .Height = -14},
        {.What = "a cell height kept", .StartHeight = 13, .Height = 13},
        {.What = "a size typed back to the first", .StartHeight = -14, .TypedSize = "11", .Height = -14},
        {.What = "from the lists",
         .Family = "DejaVu Serif",
         .Style = "Bold",
         .PickedSize = "20",
         .ClickUnderline = true,
         .Color = "Navy",
         .Name = "DejaVu Serif",
         .Height = -27,
         .Stored = {fsBold, fsUnderline},
         .StoredColor = clNavy},
        {.What = "a size of its own",
         .Style = "Bold Italic",
         .TypedSize = "13",
         .ClickStrikeOut = true,
         .Color = "Red",
         .Height = -17,
         .Stored = {fsBold, fsItalic, fsStrikeOut},
         .StoredColor = clRed},
        {.What = "every style taken off",
         .StartStyle = {fsBold, fsItalic, fsUnderline, fsStrikeOut},
         .Family = "DejaVu Sans",
         .Style = "Regular",
         .PickedSize = "72",
         .ClickUnderline = true,
         .ClickStrikeOut = true,
         .Color = "Black",
         .Name = "DejaVu Sans",
         .Height = -96,
         .StoredColor = clBlack},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.What);
        TFontDialog dialog(nullptr);
        SetUpFont(*dialog.Font(), "MS Sans Serif", c.StartHeight, c.StartStyle, clWindowText);
        AnswerFontDialog([&c](const TFontDialogParts& open) {
            if (c.Family)
                Pick(open.Family, c.Family);
            if (c.Style)
                Pick(open.Style, c.Style);
            if (c.PickedSize) {
                Pick(open.SizeList, c.PickedSize);
                // Picking a row has to carry over to the edit, which is where the size is shown.
                EXPECT_EQ(open.Size->text(), QString::fromUtf8(c.PickedSize));
            }
            if (c.TypedSize)
                TypeSize(open.Size, c.TypedSize);
            if (c.ClickUnderline)
                open.Underline->click();
            if (c.ClickStrikeOut)
                open.StrikeOut->click();
            if (c.Color)
                ChooseColor(open.Color, c.Color);

            // The sample shows the choice before it is confirmed.
            const QFont sample = open.Sample->font();
            EXPECT_EQ(sample.bold(), c.Stored.Contains(fsBold));
            EXPECT_EQ(sample.italic(), c.Stored.Contains(fsItalic));
            EXPECT_EQ(sample.underline(), c.Stored.Contains(fsUnderline));
            EXPECT_EQ(sample.strikeOut(), c.Stored.Contains(fsStrikeOut));
            // Only a character height can be compared with the pixel size directly. The kept cell
            // height of 13 measures something else and is left out.
            if (c.Height < 0) {
                EXPECT_EQ(sample.pixelSize(), -c.Height);
            }
            EXPECT_EQ(open.Sample->palette().color(QPalette::WindowText), Rgb(c.StoredColor));

            QTest::mouseClick(open.Ok, Qt::LeftButton);
            EXPECT_FALSE(open.Dialog->isVisible()) << "confirmed";
        });
        ASSERT_TRUE(dialog.Execute());
        EXPECT_EQ(dialog.Font()->Name(), AnsiString(c.Name));
        EXPECT_EQ(dialog.Font()->Height(), c.Height);
        EXPECT_EQ(dialog.Font()->Style(), c.Stored);
        EXPECT_EQ(dialog.Font()->Color(), c.StoredColor);
    }
}

// The strings cover an empty text, zero, letters, a fraction, a sign, an exponent, a whole number
// past the upper limit and one too long for a 64-bit integer. After each refusal the same dialog
// must accept a valid size, so a refusal may leave nothing behind.
TEST(FontDialog, RefusesASizeThatIsNoWholeNumberInRange)
{
    for (const char* typed : {"", "0", "abc", "12.5", "-3", "1e2", "3073", "99999999999999999999"}) {
        SCOPED_TRACE(typed);
        TFontDialog dialog(nullptr);
        AnswerFontDialog([typed](const TFontDialogParts& open) {
            // Checked before typing, so that the message found afterwards is known to come from
            // the typed text.
            EXPECT_TRUE(open.SizeMessage->text().isEmpty());
            TypeSize(open.Size, typed);
            EXPECT_FALSE(open.Ok->isEnabled());
            EXPECT_TRUE(open.SizeMessage->text().contains(QStringLiteral("whole number")))
                << open.SizeMessage->text().toStdString();
            // Three ways to confirm are tried: the disabled button, Return in the edit, and accept
            // itself. The last would close a plain QDialog, so the dialog has to check the size
            // there too and not rely on its button being disabled.
            QTest::mouseClick(open.Ok, Qt::LeftButton);
            QTest::keyClick(open.Size, Qt::Key_Return);
            open.Dialog->accept();
            ASSERT_TRUE(open.Dialog->isVisible()) << "not confirmed";

            TypeSize(open.Size, "12");
            EXPECT_TRUE(open.Ok->isEnabled());
            EXPECT_TRUE(open.SizeMessage->text().isEmpty());
            QTest::keyClick(open.Size, Qt::Key_Return);
        });
        ASSERT_TRUE(dialog.Execute());
        EXPECT_EQ(dialog.Font()->Size(), 12);
    }
}

}
