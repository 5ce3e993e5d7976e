#pragma once

/// @file
/// The one door between the library's units and a window system: everything the units ask of one,
/// gathered in an integration object that a program installs once. The units name no toolkit; a
/// window system implements TWindowSystem and the units reach it through WindowSystem() alone.
///
/// The Qt window system (TQtWindowSystem) implements each group in the file named here, all under
/// platform/qt/:
///
/// | group                                             | file                  |
/// |---------------------------------------------------|-----------------------|
/// | starting, the event loop, error box, screen, text | Application.cpp       |
/// | plain and painted windows                         | ControlWidgets.cpp    |
/// | labels, check boxes, edits, lists, memos          | StdCtrlsWidgets.cpp   |
/// | up-down arrows                                    | ComCtrlsWidgets.cpp   |
/// | buttons with glyphs                               | BitBtnWidget.cpp      |
/// | top-level windows                                 | FormWindow.cpp        |
/// | the grid's window                                 | GridWidget.cpp        |
/// | system colours                                    | SystemColors.cpp      |
/// | picture decoding                                  | PictureDecoding.cpp   |
/// | compiled-in resources                             | EmbeddedResources.cpp |
/// | web addresses and the URL opener                  | DesktopUrls.cpp       |
/// | the clipboard                                     | Clipboard.cpp         |
/// | the colour and font choosers                      | StandardDialogs.cpp   |
/// | installing it as the program's default            | QtWindowSystem.cpp    |
///
/// A window's handle (Handles.h) is the rest of the seam: the control tells it what changed, and
/// the window system tells the control what the user did through the control's public methods.

#include "Graphics.h"
#include "Handles.h"
#include "System.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

class TCanvas;
class TControl;
class TBitBtn;
class TCheckBox;
class TComboBox;
class TCustomGrid;
class TEdit;
class TForm;
class TLabel;
class TMemo;
class TUpDown;

/// A picture's pixels, row by row from the top, as 0xAARRGGBB, not premultiplied.
struct TDecodedPicture {
    int Width = 0;
    int Height = 0;
    std::vector<std::uint32_t> Pixels;
};

class TWindowSystem {
public:
    TWindowSystem() = default;
    virtual ~TWindowSystem();

    TWindowSystem(const TWindowSystem&) = delete;
    TWindowSystem& operator=(const TWindowSystem&) = delete;

    /// Starts the window system unless a program or test already did.
    virtual void Start() = 0;
    virtual bool Running() const = 0;

    /// One factory for each kind of window. A control with a parent gets its window inside the
    /// parent's. Each raises Exception when the window system is not running.
    virtual std::unique_ptr<TWidgetHandle> NewControlHandle(TControl* control) = 0;
    /// A window whose content the control paints on its canvas with paint.
    virtual std::unique_ptr<TWidgetHandle> NewPaintedHandle(TControl* control, TCanvas* canvas,
                                                            std::function<void()> paint, bool takesFocus) = 0;
    /// The grid's window also is the grid's TGridWindow and gives the grid's canvas the device it
    /// draws with, each set on the grid for as long as the window lives (see TCustomGrid::SetWindow).
    virtual std::unique_ptr<TWidgetHandle> NewGridHandle(TCustomGrid* grid) = 0;
    virtual std::unique_ptr<TWidgetHandle> NewLabelHandle(TLabel* label) = 0;
    virtual std::unique_ptr<TWidgetHandle> NewCheckBoxHandle(TCheckBox* box) = 0;
    virtual std::unique_ptr<TWidgetHandle> NewEditHandle(TEdit* edit) = 0;
    virtual std::unique_ptr<TWidgetHandle> NewComboBoxHandle(TComboBox* list) = 0;
    virtual std::unique_ptr<TWidgetHandle> NewMemoHandle(TMemo* memo) = 0;
    virtual std::unique_ptr<TWidgetHandle> NewUpDownHandle(TUpDown* arrows) = 0;
    virtual std::unique_ptr<TWidgetHandle> NewBitBtnHandle(TBitBtn* button) = 0;
    /// A top-level window; closing it by its frame asks the form to Close.
    virtual std::unique_ptr<TWidgetHandle> NewFormHandle(TForm* form) = 0;

    /// Every window shows the picture (its file's bytes, in any format DecodePicture reads) as its
    /// icon; data that is no picture is ignored.
    virtual void SetApplicationIcon(std::string_view pictureData) = 0;
    /// Handles events until QuitEventLoop.
    virtual void RunEventLoop() = 0;
    virtual void QuitEventLoop() = 0;
    /// A modal message box with a stop icon and OK.
    virtual void ShowErrorBox(const AnsiString& title, const AnsiString& text) = 0;
    /// The part of the primary screen that windows may cover, or nothing without a screen.
    virtual std::optional<TRect> PrimaryScreenWorkArea() = 0;
    /// The size the text takes in the font on screen, or nothing while not running.
    virtual std::optional<TSize> ScreenTextExtent(std::string_view text, const TFontData& font) = 0;

    /// The user's setting for the system colour of the index (its low byte); false leaves the
    /// colour to the classic scheme.
    virtual bool SystemColor(int index, TColor& rgb) = 0;

    /// Nothing when the data is no picture the window system reads.
    virtual std::optional<TDecodedPicture> DecodePicture(std::string_view data) = 0;
    /// The bytes the program was built with under the plain name, or nothing.
    virtual std::optional<std::string> ReadEmbeddedResource(const AnsiString& name) = 0;

    /// The address fully encoded when it is a well-formed http or https address with a host, or
    /// nothing.
    virtual std::optional<AnsiString> WebAddress(const char* text) = 0;
    /// Hands a web address as WebAddress gives it to the desktop's URL opener, never to a shell;
    /// false when the opener failed.
    virtual bool OpenWithDesktop(const AnsiString& address) = 0;

    /// Replaces the clipboard's content with the text as plain text and the HTML as rich text,
    /// together. Both raise Exception when there is no clipboard to use.
    virtual void PutOnClipboard(const AnsiString& text, const AnsiString& html) = 0;
    /// The clipboard's plain text; empty when it holds none.
    virtual AnsiString ClipboardText() = 0;

    /// Runs the colour chooser on the colour; the colour confirmed, or nothing when cancelled.
    virtual std::optional<TColor> RunColorDialog(TColor initial) = 0;
    /// Runs the font chooser on the font and, when the user confirms, stores the choice in it.
    virtual bool RunFontDialog(TFont& font) = 0;
};

/// What the program installs when it asks for a window system before installing one: the window
/// system it was linked with.
using TWindowSystemFactory = std::unique_ptr<TWindowSystem> (*)();
void SetDefaultWindowSystem(TWindowSystemFactory factory);

/// Makes the window system the one every unit asks, from now on, and gives back the one it
/// replaces. System colours are resolved by it from then on.
std::unique_ptr<TWindowSystem> InstallWindowSystem(std::unique_ptr<TWindowSystem> system);
/// The installed window system, the default installed first when none was; null when there is
/// neither.
TWindowSystem* FindWindowSystem();
/// As FindWindowSystem, raising Exception when there is none.
TWindowSystem& WindowSystem();
/// Whether a window system is installed and running.
bool WindowSystemRunning();
/// As WindowSystem, raising Exception also when it is not running.
TWindowSystem& RunningWindowSystem();
