// The demonstration's windows in the faces the platform draws their fonts in: every caption, label,
// list item and memo text fits the room the window's layout gives it at 96 dpi. The layouts were
// sized for the class library's fonts, so a face much wider than those cuts words off, runs labels
// into each other or pushes a memo's last line out of view.

#include "FormText.h"
#include "Info.h"
#include "Main.h"
#include "Resources.h"
#include "qt/BitBtnWidget.h"
#include "qt/QtCanvasDevice.h"
#include "qt/WidgetHandle.h"

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QFontMetricsF>
#include <QPlainTextEdit>
#include <QStyle>
#include <QStyleOptionButton>
#include <QStyleOptionComboBox>
#include <QTest>
#include <QTextBlock>

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace {

// What one text asks of its control, in pixels across it (down it, for a memo's text).
struct TFit {
    std::string Control;
    std::string Text;
    int Needed = 0;
    // What the control has for the text: its designed size, or for a label that grows with its
    // text, the space up to whatever follows it.
    int Room = 0;
    int Designed = 0;
};

struct TDesignedBounds {
    int Left = 0, Top = 0, Width = 0, Height = 0;
};

int IntegerProperty(const TFormObject& object, std::string_view name)
{
    for (const TFormProperty& property : object.Properties)
        if (property.Name.view() == name && property.Value.Kind == TFormValueKind::Integer)
            return static_cast<int>(property.Value.Integer);
    return 0;
}

TDesignedBounds BoundsOf(const TFormObject& object)
{
    return {IntegerProperty(object, "Left"), IntegerProperty(object, "Top"), IntegerProperty(object, "Width"),
            IntegerProperty(object, "Height")};
}

int DesignedWidthInside(const TFormObject& parent)
{
    const int client = IntegerProperty(parent, "ClientWidth");
    return client > 0 ? client : IntegerProperty(parent, "Width");
}

QString ToQString(const AnsiString& text)
{
    return QString::fromUtf8(text.c_str(), text.Length());
}

QFont FontOf(TControl& control)
{
    TQtCanvasDevice device;
    return device.QtFont(control.Font()->Data());
}

// The pixels the text's advance reaches into.
int TextWidth(const QFont& font, const AnsiString& text)
{
    return static_cast<int>(std::ceil(QFontMetricsF(font).horizontalAdvance(ToQString(text))));
}

template <typename Widget>
Widget* WidgetOf(TWinControl& control)
{
    return static_cast<Widget*>(QtWidgetOf(&control));
}

// A label that grows with its text (AutoSize) fits while its text, and a space after it so that it
// does not read into what follows, ends before the next control on its line or its parent's edge.
// One that does not grow clips its text at its designed width.
TFit LabelFit(TLabel& label, const TFormObject& object, const TFormObject& parent)
{
    const TDesignedBounds bounds = BoundsOf(object);
    if (!label.AutoSize())
        return {object.Name.str(), label.Caption().str(), TextWidth(FontOf(label), label.Caption()), bounds.Width,
                bounds.Width};
    int end = DesignedWidthInside(parent);
    for (const TFormObject& sibling : parent.Children) {
        const TDesignedBounds other = BoundsOf(sibling);
        const bool sameLine = other.Top < bounds.Top + bounds.Height && bounds.Top < other.Top + other.Height;
        if (&sibling != &object && sameLine && other.Left > bounds.Left)
            end = std::min(end, other.Left);
    }
    return {object.Name.str(), label.Caption().str(), TextWidth(FontOf(label), label.Caption() + " "),
            end - bounds.Left, bounds.Width};
}

// The box and the space beside it, as the style draws them, then the text.
TFit CheckBoxFit(TCheckBox& check, const TFormObject& object)
{
    const TDesignedBounds bounds = BoundsOf(object);
    auto* box = WidgetOf<QCheckBox>(check);
    QStyleOptionButton option;
    option.initFrom(box);
    option.rect = QRect(0, 0, bounds.Width, bounds.Height);
    option.text = box->text();
    const QRect contents = box->style()->subElementRect(QStyle::SE_CheckBoxContents, &option, box);
    return {object.Name.str(), check.Caption().str(),
            bounds.Width - contents.width() + TextWidth(box->font(), check.Caption()), bounds.Width, bounds.Width};
}

// Each item as the closed list shows it: in the field left of the arrow button.
std::vector<TFit> ComboBoxFits(TComboBox& list, const TFormObject& object)
{
    const TDesignedBounds bounds = BoundsOf(object);
    auto* combo = WidgetOf<QComboBox>(list);
    QStyleOptionComboBox option;
    option.initFrom(combo);
    option.rect = QRect(0, 0, bounds.Width, bounds.Height);
    option.editable = combo->isEditable();
    const QRect field =
        combo->style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, combo);
    std::vector<TFit> fits;
    for (const AnsiString& item : list.Items())
        fits.push_back({object.Name.str(), item.str(), bounds.Width - field.width() + TextWidth(combo->font(), item),
                        bounds.Width, bounds.Width});
    return fits;
}

// Inside the bevels.
TFit PanelFit(TPanel& panel, const TFormObject& object)
{
    const int bevels = (panel.BevelOuter() != bvNone) + (panel.BevelInner() != bvNone);
    const int width = BoundsOf(object).Width;
    return {object.Name.str(), panel.Caption().str(),
            TextWidth(FontOf(panel), panel.Caption()) + 2 * bevels * panel.BevelWidth(), width, width};
}

// Picture and caption placed as the button places them, inside the part of the button the style
// leaves for its contents.
TFit BitBtnFit(TBitBtn& button, const TFormObject& object)
{
    const TDesignedBounds bounds = BoundsOf(object);
    auto* widget = WidgetOf<QPushButton>(button);
    QStyleOptionButton option;
    option.initFrom(widget);
    option.rect = QRect(0, 0, bounds.Width, bounds.Height);
    const QRect contents = widget->style()->subElementRect(QStyle::SE_PushButtonContents, &option, widget);

    const TBitmap& glyph = *button.Glyph();
    const QSize glyphSize =
        glyph.Width() > 0 ? QSize(glyph.Width() / button.NumGlyphs(), glyph.Height()) : QSize();
    const QSize textSize = widget->fontMetrics().size(Qt::TextShowMnemonic, ToQString(button.Caption()));
    const TGlyphPlacement place = PlaceGlyphAndCaption(QSize(bounds.Width, bounds.Height), glyphSize, textSize,
                                                       button.Layout(), button.Margin(), button.Spacing());
    QRect drawn(place.Text, textSize);
    if (!glyphSize.isEmpty())
        drawn |= QRect(place.Glyph, glyphSize);
    return {object.Name.str(), button.Caption().str(), bounds.Width - contents.width() + drawn.width(),
            bounds.Width, bounds.Width};
}

// A memo that wraps its words shows all its text when its last line with text is wholly in view.
// A trailing empty line need not be: the layouts' memos were sized for their text, and the
// design's own lines do not leave room for it.
TFit MemoFit(TMemo& memo, const TFormObject& object)
{
    const int height = BoundsOf(object).Height;
    auto* edit = WidgetOf<QPlainTextEdit>(memo);
    QTextBlock last = edit->document()->lastBlock();
    while (last.isValid() && last.text().isEmpty())
        last = last.previous();
    if (!last.isValid())
        return {object.Name.str(), "", 0, height, height};
    QTextCursor end(last);
    end.movePosition(QTextCursor::EndOfBlock);
    const int frames = edit->height() - edit->viewport()->height();
    return {object.Name.str(), last.text().toStdString(), edit->cursorRect(end).bottom() + 1 + frames, height,
            height};
}

void CollectFits(TForm& form, const TFormObject& parent, std::vector<TFit>& fits)
{
    for (const TFormObject& object : parent.Children) {
        SCOPED_TRACE(object.Name.str());
        auto* control = dynamic_cast<TControl*>(form.FindComponent(object.Name));
        if (!control)
            continue;  // A dialog: no control, nothing shown in the window.
        if (auto* label = dynamic_cast<TLabel*>(control))
            fits.push_back(LabelFit(*label, object, parent));
        else if (auto* check = dynamic_cast<TCheckBox*>(control))
            fits.push_back(CheckBoxFit(*check, object));
        else if (auto* list = dynamic_cast<TComboBox*>(control)) {
            const std::vector<TFit> items = ComboBoxFits(*list, object);
            fits.insert(fits.end(), items.begin(), items.end());
        } else if (auto* panel = dynamic_cast<TPanel*>(control); panel && !panel->Caption().IsEmpty())
            fits.push_back(PanelFit(*panel, object));
        else if (auto* button = dynamic_cast<TBitBtn*>(control))
            fits.push_back(BitBtnFit(*button, object));
        else if (auto* memo = dynamic_cast<TMemo*>(control); memo && memo->WordWrap())
            fits.push_back(MemoFit(*memo, object));
        CollectFits(form, object, fits);
    }
}

// The window shown, so that its memos lay their text out at their size, and what each of its texts
// asks of the room its layout gives it.
template <typename Form>
std::vector<TFit> FitsOf(const char* layoutName)
{
    auto form = std::make_unique<Form>(nullptr);
    form->AfterConstruction();
    form->ShowForm();
    EXPECT_TRUE(QTest::qWaitForWindowExposed(QtWidgetOf(form.get())));
    std::vector<TFit> fits;
    CollectFits(*form, ParseFormText(LoadResourceData(layoutName)), fits);
    return fits;
}

std::string Shortfalls(const std::vector<TFit>& fits)
{
    std::string report;
    for (const TFit& fit : fits) {
        if (fit.Needed > fit.Room) {
            report += fit.Control + " \"" + fit.Text + "\": needs " + std::to_string(fit.Needed) + " px, has " +
                      std::to_string(fit.Room) + " (designed " + std::to_string(fit.Designed) + ")\n";
        }
    }
    return report;
}

TEST(CaptionFit, EveryTextOfTheMainWindowFitsItsDesignedRoom)
{
    const std::vector<TFit> fits = FitsOf<TfrmMain>("TfrmMain");
    EXPECT_EQ(Shortfalls(fits), "");
}

TEST(CaptionFit, EveryTextOfTheInformationWindowFitsItsDesignedRoom)
{
    const std::vector<TFit> fits = FitsOf<TfrmInfo>("TfrmInfo");
    EXPECT_EQ(Shortfalls(fits), "");
}

}
