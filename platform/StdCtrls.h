#pragma once

/// @file
/// The standard controls: labels, check boxes, one-line edits, drop-down lists and memos. Each
/// keeps its state itself, so it works before it has a window; its window is the matching Qt
/// widget, and what the user does there comes back as the control's state and events.

#include "Controls.h"

#include <vector>

/// A caption; with AutoSize it takes the size of its text. It may name a field (FocusControl):
/// its accelerator then moves the focus there, and a screen reader names the field by it.
class TLabel : public TGraphicControl {
public:
    explicit TLabel(TComponent* AOwner);
    ~TLabel() override;

    const AnsiString& Caption() const { return caption_; }
    void SetCaption(const AnsiString& Value);
    /// With ShowAccelChar (the default), a single & marks the next character as the accelerator,
    /// shown underlined, and && shows one &.
    bool ShowAccelChar() const { return showAccelChar_; }
    void SetShowAccelChar(bool Value);
    /// The caption as shown, without the accelerator's mark.
    AnsiString DisplayText() const;
    /// The control the label names, or null. Forgotten when that control goes.
    TWinControl* FocusControl() const { return focusControl_; }
    void SetFocusControl(TWinControl* Value);
    /// The FocusControl is going away: the label names nothing from now on.
    void UnlinkFocusControl() override { SetFocusControl(nullptr); }
    /// Called by the windowing layer when the user pressed the accelerator: the FocusControl takes
    /// the focus if it can.
    void AcceleratorPressed();
    /// Named by the caption as shown.
    TAccessibleDescription AccessibleDescription() const override;

    bool AutoSize() const { return autoSize_; }
    void SetAutoSize(bool Value);
    bool Transparent() const { return transparent_; }
    void SetTransparent(bool Value);

    void Paint() override;

protected:
    std::unique_ptr<TWidgetHandle> CreateHandle() override;

private:
    void AdjustBounds();

    AnsiString caption_;
    bool autoSize_ = true;
    bool transparent_ = false;
    bool showAccelChar_ = true;
    TWinControl* focusControl_ = nullptr;
};

class TCheckBox : public TWinControl {
public:
    explicit TCheckBox(TComponent* AOwner);

    const AnsiString& Caption() const { return caption_; }
    void SetCaption(const AnsiString& Value);
    bool Checked() const { return checked_; }
    /// Clicks when the state changes, as the user's click would.
    void SetChecked(bool Value);

protected:
    std::unique_ptr<TWidgetHandle> CreateHandle() override;

private:
    AnsiString caption_;
    bool checked_ = false;
};

/// What Up and Down in an edit step: the up-down arrows associated with it, which set themselves
/// on the edit. The edit tells them when it lets go of them, or goes.
class TEditArrowKeys {
public:
    /// Up (or Down) was pressed in the edit; whether the key stepped anything.
    virtual bool ArrowKeyPressed(bool up) = 0;
    /// The edit takes the arrow keys from these, for other arrows or as it goes.
    virtual void EditReleased() = 0;

protected:
    ~TEditArrowKeys() = default;
};

class TEdit : public TWinControl {
public:
    explicit TEdit(TComponent* AOwner);
    ~TEdit() override;

    const AnsiString& Text() const { return text_; }
    /// Raises OnChange when the text changes, whoever changes it.
    void SetText(const AnsiString& Value);

    /// Up and Down go to the arrow keys' handler, which takes them when it steps.
    void KeyDown(unsigned short& Key, TShiftState Shift) override;
    /// What Up and Down step; borrowed. An edit has one: setting another releases the one before.
    TEditArrowKeys* ArrowKeys() const { return arrowKeys_; }
    void SetArrowKeys(TEditArrowKeys* Value);

    TNotifyEvent OnChange;

protected:
    std::unique_ptr<TWidgetHandle> CreateHandle() override;

private:
    AnsiString text_;
    // Each side lets go of the other as it goes, so neither is left pointing at a destroyed one.
    TEditArrowKeys* arrowKeys_ = nullptr;
};

enum TComboBoxStyle { csDropDown, csSimple, csDropDownList, csOwnerDrawFixed, csOwnerDrawVariable };

class TComboBox : public TWinControl {
public:
    explicit TComboBox(TComponent* AOwner);

    const std::vector<AnsiString>& Items() const { return items_; }
    void SetItems(const std::vector<AnsiString>& Value);
    /// -1 for none; any other value outside the items is refused with ERangeError.
    int ItemIndex() const { return itemIndex_; }
    void SetItemIndex(int Value);
    TComboBoxStyle Style() const { return style_; }
    void SetStyle(TComboBoxStyle Value);

    /// Called by the windowing layer when the user chose an item: only the user's choices raise
    /// OnChange, as with the library's lists.
    void ItemChosenByUser(int Index);

    TNotifyEvent OnChange;

protected:
    std::unique_ptr<TWidgetHandle> CreateHandle() override;

private:
    std::vector<AnsiString> items_;
    int itemIndex_ = -1;
    TComboBoxStyle style_ = csDropDown;
};

enum TScrollStyle { ssNone, ssHorizontal, ssVertical, ssBoth };

/// Several lines of text, edited in place unless read-only.
class TMemo : public TWinControl {
public:
    explicit TMemo(TComponent* AOwner);

    const std::vector<AnsiString>& Lines() const { return lines_; }
    void SetLines(const std::vector<AnsiString>& Value);
    /// The lines joined by line breaks.
    AnsiString Text() const;
    bool ReadOnly() const { return readOnly_; }
    void SetReadOnly(bool Value);
    bool WordWrap() const { return wordWrap_; }
    void SetWordWrap(bool Value);
    TScrollStyle ScrollBars() const { return scrollBars_; }
    void SetScrollBars(TScrollStyle Value);
    bool Bordered() const { return bordered_; }
    /// The library's bsSingle (true) or bsNone (false).
    void SetBordered(bool Value);

    /// Called by the windowing layer when the user edited the text: the text's lines become the
    /// memo's, raising OnChange when they differ.
    void TextEditedByUser(const AnsiString& Text);

    TNotifyEvent OnChange;

protected:
    std::unique_ptr<TWidgetHandle> CreateHandle() override;

private:
    void ApplyStyle();

    std::vector<AnsiString> lines_;
    bool readOnly_ = false;
    bool wordWrap_ = true;
    TScrollStyle scrollBars_ = ssNone;
    bool bordered_ = true;
};
