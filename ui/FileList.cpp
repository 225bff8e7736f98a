#include "ui/FileList.h"

#include "ui/DisplayText.h"
#include "ui/Fonts.h"

#include <QKeyEvent>
#include <QScopedValueRollback>

namespace ui {

namespace {
constexpr int kNameRole = Qt::UserRole;
} // namespace

FileList::FileList(const Geometry& geometry, QWidget* parent)
    : QListWidget(parent)
{
    setObjectName(QStringLiteral("File1"));
    setFont(makeFont(geometry, kListFont));
    setGeometry(geometry.rect(layout::kFile1));
    setSelectionMode(QAbstractItemView::SingleSelection);
    setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setUniformItemSizes(true);
    setFocusPolicy(Qt::StrongFocus);
    connect(this, &QListWidget::itemSelectionChanged, this, &FileList::raiseClick);
}

void FileList::setFolder(const std::string& name)
{
    m_folder.emplace(name);
    fill();
}

void FileList::refresh()
{
    if (m_folder)
        fill();
}

std::string FileList::selectedName() const
{
    const QList<QListWidgetItem*> selected = selectedItems();
    if (selected.isEmpty())
        return {};
    return selected.front()->data(kNameRole).toByteArray().toStdString();
}

void FileList::fill()
{
    const std::vector<core::FileEntry> entries = m_folder->listFiles();
    const QScopedValueRollback<bool> filling(m_filling, true);
    clear();
    for (const core::FileEntry& entry : entries) {
        auto* item = new QListWidgetItem(displayText(QString::fromStdString(entry.displayName)), this);
        item->setData(kNameRole, QByteArray::fromStdString(entry.name));
    }
}

void FileList::raiseClick()
{
    if (!m_filling && !selectedItems().isEmpty())
        emit click();
}

void FileList::keyPressEvent(QKeyEvent* event)
{
    // Focus makes the first row current without selecting it; Qt's own Down would then
    // move on to the second row and the first file could not be reached from the keyboard
    // without the mouse. With nothing selected, the first arrow press selects the current
    // row (the first one when there is none).
    const bool arrow = event->key() == Qt::Key_Up || event->key() == Qt::Key_Down;
    const bool plain = (event->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier;
    if (arrow && plain && count() > 0 && selectedItems().isEmpty()) {
        setCurrentRow(currentRow() >= 0 ? currentRow() : 0, QItemSelectionModel::ClearAndSelect);
        event->accept();
        return;
    }
    QListWidget::keyPressEvent(event);
}

} // namespace ui
