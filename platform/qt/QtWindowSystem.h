#pragma once

// The window system on Qt's widgets. Each group of its members is defined in the file that makes
// that kind of window or reaches that service (see the table in WindowSystem.h).

#include "WindowSystem.h"

class TQtWindowSystem final : public TWindowSystem {
public:
    // Raises Exception unless Qt's application object exists, and from then on resolves system
    // colours from its palette.
    static void RequireRunning();

    void Start() override;
    bool Running() const override;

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

    std::optional<AnsiString> WebAddress(const char* text) override;
    bool OpenWithDesktop(const AnsiString& address) override;

    void PutOnClipboard(const AnsiString& text, const AnsiString& html) override;
    AnsiString ClipboardText() override;

    std::optional<TColor> RunColorDialog(TColor initial) override;
    bool RunFontDialog(TFont& font) override;
};
