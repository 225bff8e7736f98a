#include "ui/Failure.h"

#include "core/Error.h"
#include "ui/DisplayText.h"

#include <QApplication>
#include <QMessageBox>

namespace ui {

QString programTitle()
{
    return QStringLiteral("  Valmoren table");
}

QString failureText(const std::exception* failure)
{
    QString what;
    if (dynamic_cast<const core::Error*>(failure))
        what = QString::fromUtf8(failure->what()); // already written for the user, in Japanese
    else if (failure)
        what = QStringLiteral("予期しないエラーが起きました（%1）")
                   .arg(QString::fromUtf8(failure->what()));
    else
        what = QStringLiteral("予期しないエラーが起きました");
    // The failure's words may carry a file's name, which must not act on the sentence.
    return displayText(what) + QStringLiteral("\n\nプログラムを終了します。");
}

std::unique_ptr<QMessageBox> makeFailureBox(const std::exception* failure, QWidget* parent)
{
    auto box = std::make_unique<QMessageBox>(QMessageBox::Critical, programTitle(), failureText(failure),
                                             QMessageBox::Ok, parent);
    box->setTextFormat(Qt::PlainText);
    return box;
}

void showFailure(const std::exception* failure)
{
    // Over the window when there is one, so it belongs to it rather than standing alone.
    makeFailureBox(failure, QApplication::activeWindow())->exec();
}

} // namespace ui
