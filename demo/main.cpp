// The demonstration program: the grid's main window and the information window.

#include "Forms.h"
#include "Info.h"
#include "Main.h"

int main()
{
    try {
        Application->Initialize();
        Application->CreateForm(frmMain);
        Application->CreateForm(frmInfo);
        Application->Run();
    } catch (const Exception& exception) {
        Application->ShowException(&exception);
    } catch (...) {
        // Whatever else was thrown has no message the user could read.
        try {
            throw Exception("");
        } catch (const Exception& exception) {
            Application->ShowException(&exception);
        }
    }
    return 0;
}
