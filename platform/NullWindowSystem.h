#pragma once

/// @file
/// A window system that shows nothing, for tests and tools that need controls but no display. It
/// writes down every request, in order, and keeps what the units read back from a real one: each
/// window's size (its control's), which window has the focus and which holds the pointer.
///
/// Install it before the first control asks for a window:
///
///     auto* windows = new TNullWindowSystem;
///     InstallWindowSystem(std::unique_ptr<TWindowSystem>(windows));
///
/// Text is measured with the recording device's fixed metrics (RecordingDevice.h).

#include "WindowSystem.h"

#include <map>
#include <string>
#include <vector>

class TNullWindowSystem final : public TWindowSystem {
public:
    TNullWindowSystem() = default;
    ~TNullWindowSystem() override;

    /// One line per request: what was asked, then for whom, as "SetFocus Edit1",
    /// "NewGridHandle TStringGrid" (a control without a name goes by its class) or
    /// "ShowErrorBox Title: text". A window's going is written as "DestroyHandle Edit1".
    const std::vector<std::string>& Requests() const { return requests_; }
    void ClearRequests() { requests_.clear(); }
    /// Whether a request that begins with the text was made.
    bool Asked(const std::string& request) const;

    /// The window with the keyboard focus, and the one holding the pointer; null when none.
    TWidgetHandle* FocusedWindow() const;
    TWidgetHandle* PointerGrabbedBy() const;

    /// Paints the control's window on the device as a repaint of it would, when it has a painted
    /// window; false when it has none.
    bool Paint(TControl* control, TCanvasDevice& device);

    /// What the window system answers; a test sets them.
    std::optional<TRect> WorkArea;
    std::optional<TColor> ColorChoice;  ///< The colour chooser's answer; nothing cancels it.
    /// What the user does to the font in the font chooser before confirming; empty cancels it.
    std::function<void(TFont&)> FontChoice;
    std::map<int, TColor> SystemColors;  ///< By index; the classic scheme for the others.
    std::map<std::string, std::string> Resources;
    std::map<std::string, TDecodedPicture> Pictures;  ///< By the data that decodes to them.
    bool OpenerSucceeds = true;
    AnsiString ClipboardPlainText;
    AnsiString ClipboardHtml;

    void Start() override;
    bool Running() const override { return true; }

    std::unique_ptr<TWidgetHandle> NewControlHandle(TControl* control) override;
    std::unique_ptr<TWidgetHandle> NewPaintedHandle(TControl* control, TCanvas* canvas, std::function<void()> paint,
                                                    bool takesFocus) override;
    std::unique_ptr<TWidgetHandle> NewGridHandle(TCustomGrid* grid) override;
    std::unique_ptr<TWidgetHandle> NewLabelHandle(TLabel* label) override;
    std::unique_ptr<TWidgetHandle> NewCheckBoxHandle(TCheckBox* box) override;
    std::unique_ptr<TWidgetHandle> NewEditHandle(TEdit* edit) override;
    std::unique_ptr<TWidgetHandle> NewComboBoxHandle(TComboBox* list) override;
    std::unique_ptr<TWidgetHandle> NewMemoHandle(TMemo* memo) override;
    std::unique_ptr<TWidgetHandle> NewUpDownHandle(TUpDown* arrows) override;
    std::unique_ptr<TWidgetHandle> NewBitBtnHandle(TBitBtn* button) override;
    std::unique_ptr<TWidgetHandle> NewFormHandle(TForm* form) override;

    void SetApplicationIcon(std::string_view pictureData) override;
    void RunEventLoop() override;
    void QuitEventLoop() override;
    void ShowErrorBox(const AnsiString& title, const AnsiString& text) override;
    std::optional<TRect> PrimaryScreenWorkArea() override;
    std::optional<TSize> ScreenTextExtent(std::string_view text, const TFontData& font) override;

    bool SystemColor(int index, TColor& rgb) override;

    std::optional<TDecodedPicture> DecodePicture(std::string_view data) override;
    std::optional<std::string> ReadEmbeddedResource(const AnsiString& name) override;

    /// Any http or https address with something after "//" is taken as it stands.
    std::optional<AnsiString> WebAddress(const char* text) override;
    bool OpenWithDesktop(const AnsiString& address) override;

    void PutOnClipboard(const AnsiString& text, const AnsiString& html) override;
    AnsiString ClipboardText() override;

    std::optional<TColor> RunColorDialog(TColor initial) override;
    bool RunFontDialog(TFont& font) override;

private:
    class THandle;
    class TPaintedHandle;
    class TGridHandle;
    friend class THandle;

    std::unique_ptr<TWidgetHandle> Made(const char* factory, std::unique_ptr<THandle> handle);
    void Note(std::string request) { requests_.push_back(std::move(request)); }
    void Note(const char* request, const TControl* control);
    void MoveFocus(THandle* to);
    void Forget(const THandle* handle);

    std::vector<std::string> requests_;
    std::vector<THandle*> windows_;
    THandle* focused_ = nullptr;
    THandle* grabbed_ = nullptr;
};
