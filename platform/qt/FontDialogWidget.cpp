/*
 * Builds the font chooser's controls from a copy of the given font, keeps edits, lists and sample
 * in step, and writes the choice back into a font. The constructor fills the controls first and
 * connects their signals after. Each later change by the user ends in ShowChoice, which redraws
 * the sample through the same ApplyTo that delivers the result. The size takes a longer path:
 * typing runs SizeEdited, and picking a row runs SizePicked, which fills the edit and then calls
 * SizeEdited. TypedSize reads the size from the edit's text alone, and its 0 for an invalid text
 * disables OK and makes accept refuse.
 */
#include "qt/FontDialogWidget.h"

#include "Published.h"
#include "qt/QtStrings.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFontDatabase>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>
#include <cstdlib>

namespace {

struct TStyleChoice {
    const char* Name;
    bool Bold;
    bool Italic;
};

// The row number encodes the style, 2 for bold plus 1 for italic, so "Bold Italic" is row 3. The
// constructor computes the row that way and ChosenStyle indexes this table by it, so the order
// must stay.
constexpr TStyleChoice kStyles[] = {
    {"Regular", false, false}, {"Italic", false, true}, {"Bold", true, false}, {"Bold Italic", true, true}};

// Only the sizes offered for picking. Another size in range can be typed: 13 is accepted and
// simply leaves no row selected.
constexpr int kPointSizes[] = {8, 9, 10, 11, 12, 14, 16, 18, 20, 22, 24, 26, 28, 36, 48, 72};

struct TColorChoice {
    const char* Name;
    TColor Color;
};

constexpr TColorChoice kColors[] = {
    {"Black", clBlack}, {"Maroon", clMaroon}, {"Green", clGreen}, {"Olive", clOlive},
    {"Navy", clNavy}, {"Purple", clPurple}, {"Teal", clTeal}, {"Gray", clGray},
    {"Silver", clSilver}, {"Red", clRed}, {"Lime", clLime}, {"Yellow", clYellow},
    {"Blue", clBlue}, {"Fuchsia", clFuchsia}, {"Aqua", clAqua}, {"White", clWhite}};

// The size a font shows as: zero height is the canvas's default of 8 points, and a positive
// height (a cell height) shows as the points it comes nearest to.
int ShownSize(const TFont& font)
{
    if (font.Height() == 0)
        return 8;
    // The sign is dropped because the size edit takes digits only: a negative number could never
    // be typed back to match startSize_.
    return std::abs(font.Size());
}

// A colour outside the standard sixteen: a named one as its name reads ("clWindowText" as
// "Window Text"), any other as "Custom".
QString OtherColorName(TColor color)
{
    const TFormValue named = Published::ColorOf(color);
    if (named.Kind != TFormValueKind::Identifier)
        return QStringLiteral("Custom");
    QString words;
    // Skips the "cl" prefix.
    const QString identifier = ToQString(named.Text).mid(2);
    for (int i = 0; i < identifier.size(); ++i) {
        // A space goes before a capital that follows a character that is no capital, so "BtnFace"
        // becomes "Btn Face" and a run of capitals stays together.
        if (i > 0 && identifier[i].isUpper() && !identifier[i - 1].isUpper())
            words += QLatin1Char(' ');
        words += identifier[i];
    }
    return words;
}

QIcon Swatch(TColor color, QSize size)
{
    QPixmap swatch(size);
    swatch.fill(ToQColor(color));
    QPainter painter(&swatch);
    painter.setPen(QColor(Qt::darkGray));
    // A one pixel pen draws the right and bottom edges one pixel past the rectangle's size, so
    // without the -1 those two edges would fall outside the pixmap.
    painter.drawRect(swatch.rect().adjusted(0, 0, -1, -1));
    return QIcon(swatch);
}

QListWidget* NewList(const char* name, QWidget* parent)
{
    auto* list = new QListWidget(parent);
    list->setObjectName(QString::fromLatin1(name));
    list->setSelectionMode(QAbstractItemView::SingleSelection);
    list->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    return list;
}

// Above a list, the list's current item, as the classic chooser shows it; only the size's is typed in.
QLineEdit* NewMirror(const char* name, QWidget* parent)
{
    auto* edit = new QLineEdit(parent);
    edit->setObjectName(QString::fromLatin1(name));
    edit->setReadOnly(true);
    // Keeps the mirror out of the Tab order, so the keyboard goes from list to list.
    edit->setFocusPolicy(Qt::NoFocus);
    return edit;
}

}

TFontDialogWidget::TFontDialogWidget(const TFont& font, QWidget* parent)
    : QDialog(parent), start_(std::make_unique<TFont>())
{
    // The dialog works from its own copy, so a later change to the caller's font does not move
    // what "unchanged" is measured against.
    start_->Assign(&font);
    setObjectName(QStringLiteral("FontDialog"));
    setWindowTitle(QStringLiteral("Font"));

    // Created in the order the keyboard visits them.
    familyEdit_ = NewMirror("familyEdit", this);
    familyList_ = NewList("familyList", this);
    styleEdit_ = NewMirror("styleEdit", this);
    styleList_ = NewList("styleList", this);
    sizeEdit_ = new QLineEdit(this);
    sizeEdit_->setObjectName(QStringLiteral("sizeEdit"));
    sizeList_ = NewList("sizeList", this);
    sizeMessage_ = new QLabel(this);
    sizeMessage_->setObjectName(QStringLiteral("sizeMessage"));

    auto* effects = new QGroupBox(QStringLiteral("Effects"), this);
    underlineCheck_ = new QCheckBox(QStringLiteral("&Underline"), effects);
    underlineCheck_->setObjectName(QStringLiteral("underlineCheck"));
    strikeOutCheck_ = new QCheckBox(QStringLiteral("Stri&keout"), effects);
    strikeOutCheck_->setObjectName(QStringLiteral("strikeOutCheck"));
    colorCombo_ = new QComboBox(effects);
    colorCombo_->setObjectName(QStringLiteral("colorCombo"));
    auto* colorLabel = new QLabel(QStringLiteral("&Color:"), effects);
    colorLabel->setBuddy(colorCombo_);

    auto* sampleBox = new QGroupBox(QStringLiteral("Sample"), this);
    sample_ = new QLabel(QStringLiteral("AaBbYyZz"), sampleBox);
    sample_->setObjectName(QStringLiteral("sample"));
    sample_->setAlignment(Qt::AlignCenter);
    // A large size is clipped to the box rather than growing the dialog.
    sample_->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Ignored);
    sample_->setMinimumSize(160, 56);

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, Qt::Vertical, this);
    okButton_ = buttons->button(QDialogButtonBox::Ok);
    okButton_->setObjectName(QStringLiteral("okButton"));
    buttons->button(QDialogButtonBox::Cancel)->setObjectName(QStringLiteral("cancelButton"));
    // accept is virtual, so this reaches the class's own override and its size check.
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    // Families: the installed ones, and the font's own name even where no such family is
    // installed, since it is what the font asks for and the user may want to keep it.
    const QString name = ToQString(start_->Name());
    QStringList families;
    for (const QString& family : QFontDatabase::families()) {
        if (!QFontDatabase::isPrivateFamily(family))
            families << family;
    }
    // Compared without case, so a font named "arial" does not appear as a second entry beside an
    // installed "Arial".
    if (!families.contains(name, Qt::CaseInsensitive))
        families << name;
    std::sort(families.begin(), families.end(),
              [](const QString& a, const QString& b) { return QString::compare(a, b, Qt::CaseInsensitive) < 0; });
    familyList_->addItems(families);
    // The name was added above if it was missing, so a row is found here and the current item read
    // below is not null. The first match ends the loop.
    for (int row = 0; row < familyList_->count() && startFamilyRow_ < 0; ++row) {
        if (familyList_->item(row)->text().compare(name, Qt::CaseInsensitive) == 0)
            startFamilyRow_ = row;
    }

    for (const TStyleChoice& style : kStyles) {
        auto* item = new QListWidgetItem(QString::fromLatin1(style.Name), styleList_);
        QFont look = item->font();
        look.setBold(style.Bold);
        look.setItalic(style.Italic);
        item->setFont(look);
    }

    // Plain numbers, because SizeEdited finds its row by an exact match with QString::number.
    for (int size : kPointSizes)
        sizeList_->addItem(QString::number(size));

    // The colour value travels as the item's data. findData below and ChosenColor use that value
    // and not the row, so the order of kColors matters only to the eye.
    for (const TColorChoice& color : kColors)
        colorCombo_->addItem(Swatch(color.Color, colorCombo_->iconSize()), QString::fromLatin1(color.Name),
                             static_cast<int>(color.Color));
    int colorRow = colorCombo_->findData(static_cast<int>(start_->Color()));
    if (colorRow < 0) {
        // The sixteen standard colours hold rows 0 to 15, so this extra entry becomes row 16.
        colorCombo_->addItem(Swatch(start_->Color(), colorCombo_->iconSize()), OtherColorName(start_->Color()),
                             static_cast<int>(start_->Color()));
        colorRow = colorCombo_->count() - 1;
    }

    // The font's own values; the signals are connected after, so nothing is applied twice.
    familyList_->setCurrentRow(startFamilyRow_);
    familyEdit_->setText(familyList_->currentItem()->text());
    const TFontStyles style = start_->Style();
    // Gives the row in kStyles: italic alone is 0 + 1 = 1, bold alone is 2 + 0 = 2.
    const int styleRow = (style.Contains(fsBold) ? 2 : 0) + (style.Contains(fsItalic) ? 1 : 0);
    styleList_->setCurrentRow(styleRow);
    styleEdit_->setText(styleList_->currentItem()->text());
    // Must be set before SizeEdited runs, since TypedSize accepts a size outside the range only
    // when it equals startSize_.
    startSize_ = ShownSize(*start_);
    lastValidSize_ = startSize_;
    sizeEdit_->setText(QString::number(startSize_));
    // Called directly because no signal is connected yet. It selects the matching row in the size
    // list and sets the message and the OK button.
    SizeEdited();
    underlineCheck_->setChecked(style.Contains(fsUnderline));
    strikeOutCheck_->setChecked(style.Contains(fsStrikeOut));
    colorCombo_->setCurrentIndex(colorRow);

    connect(familyList_, &QListWidget::currentTextChanged, this, [this](const QString& text) {
        familyEdit_->setText(text);
        ShowChoice();
    });
    connect(styleList_, &QListWidget::currentTextChanged, this, [this](const QString& text) {
        styleEdit_->setText(text);
        ShowChoice();
    });
    // textEdited reports the user's typing but not setText, so SizePicked can fill the edit
    // without being answered by a second SizeEdited.
    connect(sizeEdit_, &QLineEdit::textEdited, this, &TFontDialogWidget::SizeEdited);
    connect(sizeList_, &QListWidget::itemSelectionChanged, this, &TFontDialogWidget::SizePicked);
    connect(underlineCheck_, &QCheckBox::toggled, this, &TFontDialogWidget::ShowChoice);
    connect(strikeOutCheck_, &QCheckBox::toggled, this, &TFontDialogWidget::ShowChoice);
    connect(colorCombo_, &QComboBox::currentIndexChanged, this, &TFontDialogWidget::ShowChoice);

    auto* effectsLayout = new QGridLayout(effects);
    effectsLayout->addWidget(strikeOutCheck_, 0, 0, 1, 2);
    effectsLayout->addWidget(underlineCheck_, 1, 0, 1, 2);
    effectsLayout->addWidget(colorLabel, 2, 0);
    effectsLayout->addWidget(colorCombo_, 2, 1);
    effectsLayout->setColumnStretch(1, 1);
    auto* sampleLayout = new QVBoxLayout(sampleBox);
    sampleLayout->addWidget(sample_);

    auto* familyLabel = new QLabel(QStringLiteral("&Font:"), this);
    familyLabel->setBuddy(familyList_);
    auto* styleLabel = new QLabel(QStringLiteral("Font st&yle:"), this);
    styleLabel->setBuddy(styleList_);
    auto* sizeLabel = new QLabel(QStringLiteral("&Size:"), this);
    // The label's shortcut leads to the edit, unlike the other two labels, because the size can be
    // typed.
    sizeLabel->setBuddy(sizeEdit_);

    familyList_->setMinimumWidth(200);
    styleList_->setMinimumWidth(120);
    sizeList_->setFixedWidth(64);
    sizeEdit_->setFixedWidth(64);
    // Room for eight lines of text plus the frame's two edges: with a 16 pixel line and a 1 pixel
    // frame, 8 * 16 + 2 * 1 = 130 pixels.
    const int listHeight = 8 * familyList_->fontMetrics().height() + 2 * familyList_->frameWidth();
    for (QListWidget* list : {familyList_, styleList_, sizeList_})
        list->setFixedHeight(listHeight);

    auto* layout = new QGridLayout(this);
    layout->addWidget(familyLabel, 0, 0);
    layout->addWidget(styleLabel, 0, 1);
    layout->addWidget(sizeLabel, 0, 2);
    layout->addWidget(familyEdit_, 1, 0);
    layout->addWidget(styleEdit_, 1, 1);
    layout->addWidget(sizeEdit_, 1, 2);
    layout->addWidget(familyList_, 2, 0);
    layout->addWidget(styleList_, 2, 1);
    layout->addWidget(sizeList_, 2, 2);
    layout->addWidget(sizeMessage_, 3, 0, 1, 3);
    layout->addWidget(effects, 4, 0);
    layout->addWidget(sampleBox, 4, 1, 1, 2);
    layout->addWidget(buttons, 1, 3, 3, 1, Qt::AlignTop);
    layout->setColumnStretch(0, 1);
    // The message's line is kept while it is empty, so the dialog does not jump when it shows.
    layout->setRowMinimumHeight(3, sizeMessage_->fontMetrics().height());
    // Holds the dialog at its layout's size hint, so the user cannot resize it.
    layout->setSizeConstraint(QLayout::SetFixedSize);

    familyList_->scrollToItem(familyList_->currentItem(), QAbstractItemView::PositionAtCenter);
    familyList_->setFocus();
    // SizeEdited has already drawn the sample once, but before the check boxes and the colour were
    // set. This call shows the font's real values.
    ShowChoice();
}

void TFontDialogWidget::ApplyTo(TFont& font) const
{
    // The choice is put together in a copy and reaches the font in one Assign. Whatever is skipped
    // below stays as the passed font has it, not as start_ has it.
    TFont chosen;
    chosen.Assign(&font);
    const int familyRow = familyList_->currentRow();
    // Rows are compared, not texts: the list may spell the family with other capitals than the
    // font does, and setting it would change the font's spelling.
    if (familyRow >= 0 && familyRow != startFamilyRow_)
        chosen.SetName(FromQString(familyList_->item(familyRow)->text()));
    const int size = TypedSize();
    // Setting the size first shown would work out the height anew from points. A font of height 0,
    // shown as 8, would then lose its zero height although the user touched nothing.
    if (size != 0 && size != startSize_)
        chosen.SetSize(size);
    chosen.SetStyle(ChosenStyle());
    chosen.SetColor(ChosenColor());
    font.Assign(&chosen);
}

void TFontDialogWidget::accept()
{
    // OK is disabled by then, but accept can also be called in other ways. The text is focused and
    // selected so that the next typing replaces it.
    if (TypedSize() == 0) {
        sizeEdit_->setFocus();
        sizeEdit_->selectAll();
        return;
    }
    QDialog::accept();
}

int TFontDialogWidget::TypedSize() const
{
    const QString text = sizeEdit_->text().trimmed();
    // Digits only: no sign or fraction gets through. Eighteen at most, so the number always fits.
    if (text.isEmpty() || text.size() > 18 ||
        !std::all_of(text.begin(), text.end(), [](QChar c) { return c >= QLatin1Char('0') && c <= QLatin1Char('9'); }))
        return 0;
    // Range and start size are tested on the long long, before the cast, so a number too large for
    // an int is refused rather than wrapped. "012" gives 12, "0" falls below MinPointSize and
    // gives 0, and "12.5" has already failed at its point.
    const long long size = text.toLongLong();
    // The size the font came with is kept even outside the range: confirming the rest changes no
    // size the user did not touch.
    if (size == startSize_ || (size >= MinPointSize && size <= MaxPointSize))
        return static_cast<int>(size);
    return 0;
}

TFontStyles TFontDialogWidget::ChosenStyle() const
{
    TFontStyles style;
    const int row = styleList_->currentRow();
    // Row -1, no current row, must not index the table and leaves the style neither bold nor
    // italic.
    if (row >= 0 && kStyles[row].Bold)
        style << fsBold;
    if (row >= 0 && kStyles[row].Italic)
        style << fsItalic;
    if (underlineCheck_->isChecked())
        style << fsUnderline;
    if (strikeOutCheck_->isChecked())
        style << fsStrikeOut;
    return style;
}

TColor TFontDialogWidget::ChosenColor() const
{
    return static_cast<TColor>(colorCombo_->currentData().toInt());
}

void TFontDialogWidget::SizeEdited()
{
    const int size = TypedSize();
    {
        // Without the blocker, selecting a row would run SizePicked, which rewrites the edit while
        // the user types: "012" would turn into "12" under the cursor.
        const QSignalBlocker blocker(sizeList_);
        // Looks for the number, not the typed text, so "012" still finds the row "12".
        const QList<QListWidgetItem*> same = sizeList_->findItems(QString::number(size), Qt::MatchExactly);
        if (size != 0 && !same.isEmpty()) {
            sizeList_->setCurrentItem(same.first());
            sizeList_->scrollToItem(same.first());
        } else {
            // Selection and current item are both dropped, so a click on the row that was selected
            // before counts as a change again and reaches SizePicked.
            sizeList_->clearSelection();
            sizeList_->setCurrentItem(nullptr);
        }
    }
    // An invalid text leaves this alone, which lets ShowChoice keep the sample at the last good
    // size while the user is still typing.
    if (size != 0)
        lastValidSize_ = size;
    sizeMessage_->setText(size != 0 ? QString()
                                    : QStringLiteral("Size must be a whole number from %1 to %2.")
                                          .arg(MinPointSize)
                                          .arg(MaxPointSize));
    okButton_->setEnabled(size != 0);
    ShowChoice();
}

void TFontDialogWidget::SizePicked()
{
    const QList<QListWidgetItem*> picked = sizeList_->selectedItems();
    // The selection can also become empty, and then the edit keeps its text.
    if (picked.isEmpty())
        return;
    sizeEdit_->setText(picked.first()->text());
    // setText does not send textEdited, so the rest of the work is started here. SizeEdited
    // selects the same row again with the list's signals blocked, so the two do not call each
    // other in a loop.
    SizeEdited();
}

void TFontDialogWidget::ShowChoice()
{
    TFont shown;
    shown.Assign(start_.get());
    ApplyTo(shown);
    // For an invalid text ApplyTo leaves the start size in place. If the font came with 8 and the
    // user typed 12 and then cleared the edit, this keeps the sample at 12. A last size equal to
    // the start size is not set, which preserves the font's exact height.
    if (TypedSize() == 0 && lastValidSize_ != startSize_)
        shown.SetSize(lastValidSize_);
    sample_->setFont(device_.QtFont(shown.Data()));
    QPalette palette = sample_->palette();
    // A QFont carries no colour, so the colour goes through the label's palette.
    palette.setColor(QPalette::WindowText, ToQColor(shown.Color()));
    sample_->setPalette(palette);
}
