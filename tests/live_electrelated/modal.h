#pragma once
// Drives a modal dialog that a slot is about to run: the action runs on the
// dialog once it is the active modal widget, and must end it (accept or reject).

#include <QApplication>
#include <QListWidget>
#include <QTest>
#include <QTimer>
#include <functional>

namespace Modal {

template <typename Dialog>
Dialog *shownDialog()
{
    if (auto *modal = qobject_cast<Dialog *>(QApplication::activeModalWidget()))
        return modal;
    // A dialog that was shown before its modal run does not count as modal.
    for (QWidget *w : QApplication::topLevelWidgets())
        if (auto *dialog = qobject_cast<Dialog *>(w); dialog && dialog->isVisible())
            return dialog;
    return nullptr;
}

template <typename Dialog>
void whenShown(std::function<void(Dialog *)> action)
{
    auto *timer = new QTimer;
    timer->setInterval(10);
    QObject::connect(timer, &QTimer::timeout, [timer, action]() {
        Dialog *dialog = shownDialog<Dialog>();
        if (!dialog)
            return;
        timer->stop();
        timer->deleteLater();
        action(dialog);
    });
    timer->start();
}

// A mouse click on the list item at row, as the user makes it.
inline void clickRow(QListWidget *list, int row)
{
    QListWidgetItem *item = list->item(row);
    list->scrollToItem(item);
    QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::NoModifier, list->visualItemRect(item).center());
}

} // namespace Modal
