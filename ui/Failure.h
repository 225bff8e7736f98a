// The message that tells the user a handler failed, naming the failure, before the
// program ends. It only builds and shows the message; ending the program is the
// application's part.
#pragma once

#include <QString>

#include <exception>
#include <memory>

class QMessageBox;
class QWidget;

namespace ui {

// The window's title, which the failure message carries too.
QString programTitle();

// What the message says: the failure's own words, and that the program ends.
QString failureText(const std::exception* failure);

std::unique_ptr<QMessageBox> makeFailureBox(const std::exception* failure, QWidget* parent = nullptr);

// Shows the failure message and waits until the user has read it. `failure` is null
// for something thrown that is not a std::exception.
void showFailure(const std::exception* failure);

} // namespace ui
