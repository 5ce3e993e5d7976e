// The demonstration program: the grid's main window and the information window.

#include "Forms.h"
#include "Info.h"
#include "Main.h"
#include "StartUp.h"

int main()
{
    return RunGuarded([] {
        Application->Initialize();
        Application->CreateForm(frmMain);
        Application->CreateForm(frmInfo);
        Application->Run();
    });
}
