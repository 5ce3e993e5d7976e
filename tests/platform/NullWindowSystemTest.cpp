// The units through their one door to the window system, here the null one: which window each kind
// of control asks for, and what the application, dialogs, labels and colours ask of it.

#include "Buttons.h"
#include "ComCtrls.h"
#include "Dialogs.h"
#include "ExpectThrow.h"
#include "ExtCtrls.h"
#include "Forms.h"
#include "Grids.h"
#include "NullWindows.h"
#include "RecordingDevice.h"
#include "Resources.h"
#include "StdCtrls.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace {

// Hides the concrete type behind one factory signature, so a single table can hold controls of
// different classes. Nothing is built until the factory is called, which lets a test install its
// window system first.
template <class T>
std::function<std::unique_ptr<TControl>()> Making()
{
    // The null owner leaves the returned pointer to delete the control.
    return [] { return std::make_unique<T>(nullptr); };
}

TEST(WindowSystemDoor, EachKindOfControlAsksForItsKindOfWindow)
{
    const struct {
        const char* kind;
        std::function<std::unique_ptr<TControl>()> make;
        const char* request;
    } cases[] = {
        {"plain", Making<TWinControl>(), "NewControlHandle"},
        {"panel", Making<TPanel>(), "NewPaintedHandle"},
        {"label", Making<TLabel>(), "NewLabelHandle"},
        {"check box", Making<TCheckBox>(), "NewCheckBoxHandle"},
        {"edit", Making<TEdit>(), "NewEditHandle"},
        {"list", Making<TComboBox>(), "NewComboBoxHandle"},
        {"memo", Making<TMemo>(), "NewMemoHandle"},
        {"up-down", Making<TUpDown>(), "NewUpDownHandle"},
        {"button", Making<TBitBtn>(), "NewBitBtnHandle"},
        {"grid", Making<TStringGrid>(), "NewGridHandle"},
        {"form", Making<TForm>(), "NewFormHandle"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.kind);
        // A fresh system for each row, so the first request recorded belongs to this row's
        // control. It is declared before the control, so the control is destroyed while the system
        // still exists.
        NullWindows windows;
        const std::unique_ptr<TControl> control = c.make();
        // The name has to be set before the window is asked for, because the request carries it:
        // the edit row expects "NewEditHandle Shown".
        control->SetName("Shown");
        control->Handle();
        // Stops the test here when nothing was recorded, since front() on an empty vector is
        // undefined.
        ASSERT_FALSE(windows->Requests().empty());
        EXPECT_EQ(windows->Requests().front(), std::string(c.request) + " Shown");
    }
}

TEST(WindowSystemDoor, WithoutOneAWindowIsRefusedAndWhatNeedsNoneGoesOn)
{
    ASSERT_EQ(FindWindowSystem(), nullptr) << "these tests link no window system";
    TWinControl control(nullptr);
    EXPECT_THROW_MESSAGE(control.Handle(), Exception,
                         "No window system to make windows in: link the platform's Qt window system or install one");
    // The refused attempt must not leave the control believing it has a window.
    EXPECT_FALSE(control.HandleAllocated());
    EXPECT_FALSE(WindowSystemRunning());

    TLabel label(nullptr);
    label.SetBounds(1, 2, 30, 40);
    // The width stays at the 30 given by SetBounds, although the caption changes after it.
    label.SetCaption("Grid");
    EXPECT_EQ(label.Width(), 30) << "nothing to measure the text with";
    EXPECT_FALSE(FindResourceData("MAINICON"));
    // Nothing is checked afterwards: the call passes by returning without an exception.
    Application->Terminate();
}

TEST(WindowSystemDoor, SystemColoursComeFromTheInstalledSystemWhileItIsInstalled)
{
    // Taken before any system is installed, as the baseline for both the untouched colour below
    // and the return to it after the block.
    const TColor classic = ColorToRGB(clBtnFace);
    {
        NullWindows windows;
        EXPECT_EQ(ColorToRGB(clBtnFace), classic) << "a colour the system leaves alone";
        windows->SystemColors[15] = TColor(0x123456);  // clBtnFace's index
        EXPECT_EQ(ColorToRGB(clBtnFace), TColor(0x123456));
        // A plain RGB colour passes through unchanged even while a system is installed.
        EXPECT_EQ(ColorToRGB(clRed), clRed);
    }
    EXPECT_EQ(ColorToRGB(clBtnFace), classic);
}

TEST(WindowSystemDoor, TheApplicationStartsRunsAndReportsThroughIt)
{
    NullWindows windows;
    windows->Resources["MAINICON"] = "icon-bytes";
    Application->Initialize();
    Exception error("Grid index out of range");
    Application->ShowException(&error);
    // Compares the whole list, so an extra request or another order fails too. "icon-bytes" has 10
    // characters, hence "10 bytes", and the error box ends the message with a full stop the
    // exception lacks.
    EXPECT_EQ(windows->Requests(),
              (std::vector<std::string>{"Start", "SetApplicationIcon 10 bytes",
                                        "ShowErrorBox " + Application->Title().str() + ": Grid index out of range."}));
}

TEST(WindowSystemDoor, DialogsTakeTheUsersAnswerOrKeepWhatTheyHad)
{
    NullWindows windows;
    TColorDialog colors(nullptr);
    colors.SetColor(clRed);
    EXPECT_FALSE(colors.Execute());
    EXPECT_EQ(colors.Color(), clRed) << "cancelled";
    // Until a choice is set the null system answers as a user who cancels; from here on Execute
    // accepts this colour.
    windows->ColorChoice = TColor(0x00FF00);
    EXPECT_TRUE(colors.Execute());
    EXPECT_EQ(colors.Color(), TColor(0x00FF00));

    TFontDialog fonts(nullptr);
    EXPECT_FALSE(fonts.Execute());
    EXPECT_EQ(fonts.Font()->Name(), AnsiString("MS Sans Serif"));
    // The font answer is a function that edits the dialog's font in place, so it changes just the
    // name.
    windows->FontChoice = [](TFont& font) { font.SetName("Courier New"); };
    EXPECT_TRUE(fonts.Execute());
    EXPECT_EQ(fonts.Font()->Name(), AnsiString("Courier New"));
}

TEST(WindowSystemDoor, ALabelTakesTheSizeOfItsTextAsTheSystemMeasuresIt)
{
    NullWindows windows;
    TLabel label(nullptr);
    label.SetAutoSize(true);
    // Four characters at 6 pixels each give the width of 24 expected below.
    label.SetCaption("Grid");
    // The recording device's metrics: 6 pixels a character and 13 a line in the default font.
    EXPECT_EQ(label.Width(), 24);
    EXPECT_EQ(label.Height(), 13);
}

TEST(WindowSystemDoor, ALabelsWindowHearsOfItsFieldsWindowComingAndOfTheFieldGoing)
{
    NullWindows windows;
    TLabel label(nullptr);
    label.SetName("Caption");
    // Held by pointer so the test can destroy the field while the label lives on.
    auto field = std::make_unique<TEdit>(nullptr);
    label.SetFocusControl(field.get());
    label.Handle();
    // Drops what making the label's window recorded, so the request found next can only come from
    // the field's window being made.
    windows->ClearRequests();
    field->Handle();
    EXPECT_TRUE(windows->Asked("ApplyFocusControl Caption")) << "the field's window came after the label's";

    // Cleared again, because the same request text is expected a second time, now for the field's
    // destruction.
    windows->ClearRequests();
    field.reset();
    EXPECT_EQ(label.FocusControl(), nullptr);
    EXPECT_TRUE(windows->Asked("ApplyFocusControl Caption")) << "the label names no field any more";
}

TEST(NullWindowSystem, PaintsAPaintedWindowOnTheDeviceAsARepaintWould)
{
    NullWindows windows;
    TPanel panel(nullptr);
    panel.SetBounds(0, 0, 40, 30);
    TRecordingDevice device;
    EXPECT_FALSE(windows->Paint(&panel, device)) << "no window yet";
    panel.Handle();
    ASSERT_TRUE(windows->Paint(&panel, device));
    EXPECT_FALSE(device.DrawCalls().empty());
    EXPECT_EQ(panel.Canvas()->Device(), nullptr) << "the device is the canvas's for the repaint only";
}

TEST(NullWindowSystem, AWindowOutlivingItsSystemGoesQuietly)
{
    // Declared outside the block so that it outlives the window system installed inside.
    auto control = std::make_unique<TWinControl>(nullptr);
    {
        NullWindows windows;
        control->Handle();
        control->SetFocus();
        // With focus and mouse capture both held, the system goes away while it still has state
        // tied to this window.
        SetCapture(control->Handle());
    }
    // The control keeps its handle after the system has gone, so destroying it next has to cope
    // with a window whose system no longer exists.
    EXPECT_TRUE(control->HandleAllocated());
    control.reset();
    EXPECT_EQ(GetCapture(), nullptr);
}

}
