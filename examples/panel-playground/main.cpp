// A program to try the movable, resizable panel.

#include "Forms.h"
#include "Playground.h"

int main()
{
    try {
        Application->Initialize();
        Application->SetTitle("Panel playground");
        Application->CreateForm(frmPlayground);
        Application->Run();
    } catch (...) {
        // Shown in the application's error box, whatever it was.
        Application->HandleException(Application);
    }
    return 0;
}
