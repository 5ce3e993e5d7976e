#pragma once

/// @file
/// What the library's units ask of the window system besides their controls' windows (see
/// Handles.h): starting it and running its event loop, message boxes, the screen, the standard
/// dialogs, the desktop's URL opener and clipboard, and the toolkit's means of measuring text, decoding pictures
/// and reading the data compiled into the program. Declared without the window system, defined
/// beside its code.

#include "Graphics.h"
#include "System.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

/// Starts the window system unless a program or test already did.
void StartWindowSystem();
bool WindowSystemRunning();
/// Raises Exception when the window system is not running, so no window can be made; otherwise
/// makes sure the system colours follow the user's settings.
void RequireWindowSystem();

/// Every window shows the picture (its file's bytes, in any format DecodePicture reads) as its
/// icon; data that is no picture is ignored.
void SetApplicationIcon(std::string_view pictureData);
/// Handles events until QuitEventLoop.
void RunEventLoop();
void QuitEventLoop();
/// A modal message box with a stop icon and OK.
void ShowErrorBox(const AnsiString& title, const AnsiString& text);
/// The part of the primary screen that windows may cover, or nothing without a screen.
std::optional<TRect> PrimaryScreenWorkArea();

/// The size the text takes in the font on screen, or nothing without a running window system.
std::optional<TSize> ScreenTextExtent(std::string_view text, const TFontData& font);

/// A picture's pixels, row by row from the top, as 0xAARRGGBB, not premultiplied.
struct TDecodedPicture {
    int Width = 0;
    int Height = 0;
    std::vector<std::uint32_t> Pixels;
};
/// Nothing when the data is no picture the toolkit reads.
std::optional<TDecodedPicture> DecodePicture(std::string_view data);

/// The bytes the program was built with under the plain name, or nothing.
std::optional<std::string> ReadEmbeddedResource(const AnsiString& name);

/// The address fully encoded when it is a well-formed http or https address with a host, or
/// nothing.
std::optional<AnsiString> WebAddress(const char* text);
/// Hands a web address as WebAddress gives it to the desktop's URL opener, never to a shell; false
/// when the opener failed.
bool OpenWithDesktop(const AnsiString& address);

/// Replaces the desktop clipboard's content with the text as plain text and the HTML as rich
/// text, together. Both raise Exception when the window system is not running.
void PutOnDesktopClipboard(const AnsiString& text, const AnsiString& html);
/// The desktop clipboard's plain text; empty when it holds none.
AnsiString DesktopClipboardText();

/// Runs the colour chooser on the colour; the colour confirmed, or nothing when cancelled.
std::optional<TColor> RunColorDialog(TColor initial);
/// Runs the font chooser on the font and, when the user confirms, stores the choice in it.
bool RunFontDialog(TFont& font);
