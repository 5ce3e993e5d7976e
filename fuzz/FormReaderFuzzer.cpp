// Gives the form reader arbitrary text: parsed, then read into a window with fields and handlers
// of every kind the layouts bind. Any text may be refused, but only with the reader's error and a
// line that the text has; any other exception, a crash or a leak is a finding. A layout that reads
// is written back, and what is written must read again and write the same.

#include "Buttons.h"
#include "ComCtrls.h"
#include "ExtCtrls.h"
#include "FormReader.h"
#include "Forms.h"
#include "StdCtrls.h"
#include "VxPanel.h"
#include "VxStringGrid.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <string_view>

namespace {

class TFuzzForm : public TForm {
public:
    using TForm::TForm;

    TPanel* Panel = nullptr;
    TEdit* Edit = nullptr;
    TLabel* Label = nullptr;
    TBitBtn* BitBtn = nullptr;
    TUpDown* UpDown = nullptr;
    TMemo* Memo = nullptr;
    VEvEvozevUduv* Grid = nullptr;
    TVxPanel* VxPanel = nullptr;

    void Clicked(TObject*) {}
    void Closed(TObject*, TCloseAction&) {}
    void MouseDown(TObject*, TMouseButton, TShiftState, int, int) {}

    void PublishMembers(TPublishedMembers& Members) override
    {
        Members.Field("Panel", Panel);
        Members.Field("Edit", Edit);
        Members.Field("Label", Label);
        Members.Field("BitBtn", BitBtn);
        Members.Field("UpDown", UpDown);
        Members.Field("Memo", Memo);
        Members.Field("Grid", Grid);
        Members.Field("VxPanel", VxPanel);
        Members.Handler("Clicked", this, &TFuzzForm::Clicked);
        Members.Handler("Closed", this, &TFuzzForm::Closed);
        Members.Handler("MouseDown", this, &TFuzzForm::MouseDown);
    }
};

[[noreturn]] void Finding(const char* what, const std::string& detail, std::string_view text)
{
    std::fprintf(stderr, "%s: %s\nThe text:\n%.*s\n", what, detail.c_str(), static_cast<int>(text.size()), text.data());
    std::abort();
}

// The reader's refusal names a line of the text: "Line N: ..." with N from 1 to one past the last.
void CheckRefusal(const EReadError& error, std::string_view text)
{
    const std::string message = error.Message().str();
    const long lines = static_cast<long>(std::count(text.begin(), text.end(), '\n')) + 1;
    long line = 0;
    int consumed = 0;
    if (std::sscanf(message.c_str(), "Line %ld: %n", &line, &consumed) != 1 || consumed == 0 || line < 1 ||
        line > lines + 1)
        Finding("A refusal without a line of the text", message, text);
}

// The writer names the window by the nearest class it knows, TForm; it is read back into ours.
AnsiString Write(const TFuzzForm& form)
{
    TFormObject layout = WriteComponentTree(&form);
    layout.ClassName = "TFuzzForm";
    return WriteFormText(layout);
}

std::unique_ptr<TFuzzForm> Read(const TFormObject& layout)
{
    auto form = std::make_unique<TFuzzForm>(nullptr);
    ReadComponentTree(form.get(), layout);
    return form;
}

}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    std::unique_ptr<TFuzzForm> form;
    try {
        TFormObject layout = ParseFormText(text);
        // Whatever the text names its window, it is read into ours, so that the fuzzer reaches
        // the properties instead of stopping at the class name.
        layout.ClassName = "TFuzzForm";
        form = Read(layout);
    } catch (const EReadError& error) {
        CheckRefusal(error, text);
        return 0;
    } catch (const std::exception& error) {
        Finding("An exception other than the reader's", error.what(), text);
    }

    AnsiString written;
    try {
        written = Write(*form);
    } catch (const EConvertError&) {
        // A string that is not UTF-8 or a float that is not finite: the format cannot hold it,
        // and the writer says so.
        return 0;
    } catch (const std::exception& error) {
        Finding("Writing what was read failed", error.what(), text);
    }
    try {
        const auto again = Read(ParseFormText(written.view()));
        const AnsiString rewritten = Write(*again);
        if (rewritten != written)
            Finding("A written layout reads back differently", "first:\n" + written.str() + "\nthen:\n" + rewritten.str(),
                    text);
    } catch (const std::exception& error) {
        Finding("A written layout does not read back", std::string(error.what()) + "\nwritten:\n" + written.str(), text);
    }
    return 0;
}
