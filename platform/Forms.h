#pragma once

// The application object: it makes the windowing system ready, runs the event loop, and shows
// the errors that reach it.

#include "Classes.h"

using TExceptionEvent = Closure<void(TObject* Sender, const Exception* E)>;

class TApplication : public TComponent {
public:
    explicit TApplication(TComponent* AOwner);
    ~TApplication() override;

    // Makes the windowing system ready, unless a program or test already did.
    void Initialize();
    // Runs the event loop until the application is told to end.
    void Run();
    void Terminate();

    const AnsiString& Title() const { return title_; }
    void SetTitle(const AnsiString& Value) { title_ = Value; }

    // A message box with the error's message (a full stop added when the last character sorts
    // after one), the application's title, a stop icon and OK.
    void ShowException(const Exception* E);
    // The text ShowException shows for a message.
    static AnsiString ExceptionText(const AnsiString& Message);
    // For the error being handled: OnException when it is assigned, ShowException otherwise. An
    // object that is no Exception shows as an empty message. Call it from inside a catch block.
    void HandleException(TObject* Sender);

    TExceptionEvent OnException;

private:
    AnsiString title_;
};

extern TApplication* Application;
