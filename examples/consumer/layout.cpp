// A program of someone else's that builds its window from a layout alone: its code names no
// component class, so only the package's own registration can make the reader know them.
// Usage: vx-layout-consumer   (reads the layout, prints the class and the size of what it made, ends)

#include "Controls.h"
#include "FormReader.h"
#include "Forms.h"
#include "Grids.h"

#include <cstdio>
#include <exception>

namespace {

constexpr const char* kLayout = R"(object frmNotes: TForm
  Caption = 'Notes'
  object Note: TVxPanel
    Left = 300
    Top = 8
    Width = 170
    Height = 80
    vxSensitivityMargin = 6
  end
  object Sheet: VEvEvozevUduv
    Left = 8
    Top = 8
    Width = 280
    Height = 160
    ColCount = 3
    RowCount = 4
  end
end
)";

}

int main()
{
    try {
        Application->Initialize();
        TForm form(nullptr);
        ReadComponentTree(&form, ParseFormText(kLayout));
        const auto* note = dynamic_cast<const TControl*>(form.FindComponent("Note"));
        const auto* sheet = dynamic_cast<const TCustomGrid*>(form.FindComponent("Sheet"));
        if (note == nullptr || sheet == nullptr) {
            std::fprintf(stderr, "the layout made no Note control or no Sheet grid\n");
            return 1;
        }
        std::printf("%s at %d, %d; %s of %d x %d cells\n", note->ClassName().c_str(), note->Left(), note->Top(),
                    sheet->ClassName().c_str(), sheet->ColCount(), sheet->RowCount());
        return 0;
    } catch (const std::exception& error) {
        std::fprintf(stderr, "%s\n", error.what());
        return 1;
    }
}
