// A program to try the grid's sizing, moving, tabbing and events.

#include "Forms.h"
#include "GridPlayground.h"

int main()
{
    try {
        Application->Initialize();
        Application->SetTitle("Grid Playground");
        Application->CreateForm(frmGridPlayground);
        Application->Run();
    } catch (...) {
        // Shown in the application's error box, whatever it was.
        Application->HandleException(Application);
    }
    return 0;
}
