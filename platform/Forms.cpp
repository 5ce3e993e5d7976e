#include "Forms.h"

#include "qt/EventBridge.h"
#include "qt/SystemColors.h"

#include <QApplication>
#include <QMessageBox>

#include <exception>

namespace {

TApplication* TheApplication()
{
    static TApplication application(nullptr);
    return &application;
}

// Qt keeps argc by reference for the application's life.
int applicationArgumentCount = 1;
char applicationName[] = "vx";
char* applicationArguments[] = {applicationName, nullptr};

}

TApplication* Application = TheApplication();

TApplication::TApplication(TComponent* AOwner) : TComponent(AOwner) {}

TApplication::~TApplication() = default;

void TApplication::Initialize()
{
    if (QApplication::instance() == nullptr)
        new QApplication(applicationArgumentCount, applicationArguments);
}

void TApplication::Run()
{
    Qtbridge::RequireApplication();
    QApplication::exec();
}

void TApplication::Terminate()
{
    QApplication::quit();
}

AnsiString TApplication::ExceptionText(const AnsiString& Message)
{
    if (!Message.IsEmpty() && static_cast<unsigned char>(Message.str().back()) > '.')
        return Message + ".";
    return Message;
}

void TApplication::ShowException(const Exception* E)
{
    const AnsiString text = ExceptionText(E ? E->Message() : AnsiString());
    QMessageBox box(QMessageBox::Critical, QString::fromStdString(title_.str()), QString::fromStdString(text.str()),
                    QMessageBox::Ok);
    box.exec();
}

void TApplication::HandleException(TObject* Sender)
{
    try {
        throw;
    } catch (const Exception& error) {
        if (OnException)
            OnException(Sender, &error);
        else
            ShowException(&error);
    } catch (...) {
        const Exception empty("");
        if (OnException)
            OnException(Sender, &empty);
        else
            ShowException(&empty);
    }
}

namespace Qtbridge {

void ShowCurrentException()
{
    try {
        Application->HandleException(Application);
    } catch (...) {
        // Showing the error failed too; the event loop must go on regardless.
    }
}

void RequireApplication()
{
    if (QApplication::instance() == nullptr)
        throw Exception("No application to make windows in: call Application->Initialize() first");
    UsePaletteForSystemColors();
}

}
