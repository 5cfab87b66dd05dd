#include "sidelists.h"

#include <QAbstractButton>
#include <QApplication>
#include <QEvent>
#include <QKeyEvent>
#include <QLayout>
#include <QPainter>
#include <QScrollArea>
#include <QStackedWidget>
#include <QStyle>
#include <QStyleOptionFocusRect>
#include <QToolBox>

namespace {

const char *const ruleName = "sideListKeys";

QToolBox *boxOf(const QAbstractButton *button)
{
    return qobject_cast<QToolBox *>(button->parentWidget());
}

bool holdsFocusable(const QWidget *page)
{
    for (const QWidget *w : page->findChildren<QWidget *>())
        if (w->focusPolicy() != Qt::NoFocus)
            return true;
    return false;
}

// The first enabled item from `start` on, going by `step` (+1 or -1); -1
// when there is none.
int enabledItem(const QToolBox *box, int start, int step)
{
    for (int i = start; i >= 0 && i < box->count(); i += step)
        if (box->isItemEnabled(i))
            return i;
    return -1;
}

// The current item's button is the list's Tab stop; the others take the focus
// from a click only.
void followCurrent(QToolBox *box)
{
    const QList<QAbstractButton *> buttons = SideLists::itemButtons(box);
    auto *focus = qobject_cast<QAbstractButton *>(QApplication::focusWidget());
    const bool listHasFocus = focus && buttons.contains(focus);
    for (int i = 0; i < buttons.size(); ++i)
        buttons.at(i)->setFocusPolicy(i == box->currentIndex() ? Qt::StrongFocus : Qt::ClickFocus);
    if (listHasFocus && box->currentIndex() >= 0 && box->currentIndex() < buttons.size())
        buttons.at(box->currentIndex())->setFocus(Qt::OtherFocusReason);
    // The holders of empty items would be stops that show nothing.
    for (int i = 0; i < box->count(); ++i) {
        QWidget *holder = box->widget(i);
        while (holder && holder->parentWidget() != box)
            holder = holder->parentWidget();
        if (qobject_cast<QScrollArea *>(holder) && !holdsFocusable(box->widget(i)))
            holder->setFocusPolicy(Qt::NoFocus);
    }
}

class SideListKeys : public QObject
{
public:
    explicit SideListKeys(QObject *parent) : QObject(parent) { setObjectName(QLatin1String(ruleName)); }

    void watch(QToolBox *box)
    {
        if (box->property(ruleName).toBool())
            return;
        box->setProperty(ruleName, true);
        for (QAbstractButton *button : SideLists::itemButtons(box))
            button->installEventFilter(this);
        connect(box, &QToolBox::currentChanged, this, [box]() { followCurrent(box); });
        followCurrent(box);
    }

    bool eventFilter(QObject *watched, QEvent *event) override
    {
        auto *button = qobject_cast<QAbstractButton *>(watched);
        QToolBox *box = button ? boxOf(button) : nullptr;
        if (!box)
            return false;
        if (event->type() == QEvent::KeyPress)
            return keyPress(box, button, static_cast<QKeyEvent *>(event));
        if (event->type() == QEvent::Paint && button->hasFocus()) {
            // The item paints itself first; the frame goes over it.
            static_cast<QObject *>(button)->event(event);
            paintFocusFrame(button);
            return true;
        }
        return false;
    }

private:
    static bool keyPress(QToolBox *box, QAbstractButton *button, const QKeyEvent *key)
    {
        if (key->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier))
            return false;
        const int index = SideLists::itemButtons(box).indexOf(button);
        if (index < 0)
            return false;
        int target = -1;
        switch (key->key()) {
        case Qt::Key_Up:
        case Qt::Key_Left: target = enabledItem(box, index - 1, -1); break;
        case Qt::Key_Down:
        case Qt::Key_Right: target = enabledItem(box, index + 1, 1); break;
        case Qt::Key_Home: target = enabledItem(box, 0, 1); break;
        case Qt::Key_End: target = enabledItem(box, box->count() - 1, -1); break;
        case Qt::Key_Return:
        case Qt::Key_Enter:
            box->setCurrentIndex(index);
            return true;
        default:
            return false; // Space clicks the button, which chooses its item
        }
        if (target >= 0)
            box->setCurrentIndex(target);
        // At either end the key stays with the list (an arrow on a plain
        // button would move the focus on to another widget).
        return true;
    }

    static void paintFocusFrame(QAbstractButton *button)
    {
        QPainter painter(button);
        QStyleOptionFocusRect option;
        option.initFrom(button);
        option.rect = button->rect().adjusted(2, 2, -2, -2);
        option.backgroundColor = button->palette().color(button->backgroundRole());
        button->style()->drawPrimitive(QStyle::PE_FrameFocusRect, &option, &painter, button);
    }
};

} // namespace

namespace SideLists {

QList<QAbstractButton *> itemButtons(const QToolBox *box)
{
    // The tool box lays out each item as its button followed by the item's
    // holder, in item order.
    QList<QAbstractButton *> buttons;
    if (QLayout *layout = box->layout())
        for (int i = 0; i < layout->count(); ++i)
            if (auto *button = qobject_cast<QAbstractButton *>(layout->itemAt(i)->widget()))
                buttons << button;
    return buttons;
}

void install(QWidget *root)
{
    QCoreApplication *app = QCoreApplication::instance();
    auto *rule = app->findChild<SideListKeys *>(QLatin1String(ruleName), Qt::FindDirectChildrenOnly);
    if (!rule)
        rule = new SideListKeys(app);
    QList<QToolBox *> boxes = root->findChildren<QToolBox *>();
    if (auto *box = qobject_cast<QToolBox *>(root))
        boxes.prepend(box);
    for (QToolBox *box : boxes)
        rule->watch(box);
}

int itemRow(const QToolBox *list, int index, std::initializer_list<const QWidget *> items)
{
    const QWidget *item = list->widget(index);
    int row = 0;
    for (const QWidget *named : items) {
        if (item && named == item)
            return row;
        ++row;
    }
    return -1;
}

void showItemPage(const QToolBox *list, int index, QStackedWidget *stack, ItemPages pages)
{
    const QWidget *item = list->widget(index);
    for (const auto &[listItem, page] : pages) {
        if (!item || listItem != item)
            continue;
        for (int i = 0; i < stack->count(); ++i) {
            QWidget *shown = stack->widget(i);
            if (shown == page || shown->isAncestorOf(page))
                stack->setCurrentIndex(i);
        }
    }
}

} // namespace SideLists
