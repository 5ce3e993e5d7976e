#pragma once

// Answers a modal dialog as a user would: the answer runs once the dialog is open, inside its loop.

#include <gtest/gtest.h>

#include <QApplication>
#include <QTimer>

#include <functional>

template <typename Dialog>
void WhenOpen(std::function<void(Dialog*)> answer)
{
    QTimer::singleShot(0, [answer] {
        auto* dialog = qobject_cast<Dialog*>(QApplication::activeModalWidget());
        ASSERT_NE(dialog, nullptr) << "no dialog open";
        answer(dialog);
    });
}
