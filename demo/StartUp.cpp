#include "StartUp.h"

#include "Forms.h"

int RunGuarded(const std::function<void()>& Steps)
{
    try {
        Steps();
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
