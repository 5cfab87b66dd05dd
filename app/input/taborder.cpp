#include "taborder.h"

#include <QAbstractButton>
#include <QBoxLayout>
#include <QEvent>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QSet>
#include <QStackedWidget>
#include <QToolBox>
#include <QWidget>
#include <algorithm>
#include <tuple>

#include "sidelists.h"
#include "windowfit.h"

namespace {

// A widget that takes the focus itself (one that hands its focus on to another
// widget is passed by; that widget takes it). Whether the Tab key stops at it
// may change while the page is in use: a group of radio buttons is one stop,
// its checked button, and a side list's stop is its current item. So every
// widget that ever takes the focus keeps its place in the order, and Tab
// passes by those that are no stop at the moment.
bool takesFocus(const QWidget *w)
{
    return w->focusPolicy() != Qt::NoFocus && !w->focusProxy();
}

void addWidget(QWidget *w, QList<QWidget *> &stops, QList<QWidget *> &canvases);

// Whether w or a widget inside it takes the focus. Pictures and labels take no
// part in the lines of a drawing: a picture under the inputs would otherwise
// make one line of everything beside its top.
bool holdsFocus(const QWidget *w)
{
    if (takesFocus(w) || qobject_cast<const QToolBox *>(w))
        return true;
    for (const QWidget *child : w->findChildren<QWidget *>())
        if (takesFocus(child))
            return true;
    return false;
}

// Widgets that stand at their own positions, in lines: top to bottom, and
// left to right within a line.
QList<QWidget *> byLines(QList<QWidget *> children)
{
    std::stable_sort(children.begin(), children.end(), [](const QWidget *a, const QWidget *b) {
        return std::make_tuple(a->y(), a->x()) < std::make_tuple(b->y(), b->x());
    });
    QList<QWidget *> ordered;
    for (int first = 0; first < children.size();) {
        const QWidget *anchor = children.at(first);
        int end = first + 1;
        while (end < children.size()) {
            const QWidget *next = children.at(end);
            const int halfSmaller = qMin(anchor->height(), next->height()) / 2;
            if (next->y() - anchor->y() >= qMax(halfSmaller, 1))
                break;
            ++end;
        }
        QList<QWidget *> line = children.mid(first, end - first);
        std::stable_sort(line.begin(), line.end(), [](const QWidget *a, const QWidget *b) { return a->x() < b->x(); });
        ordered += line;
        first = end;
    }
    return ordered;
}

// The items of a layout in reading order.
QList<QLayoutItem *> layoutItems(QLayout *layout)
{
    struct Placed
    {
        int row;
        int column;
        QLayoutItem *item;
    };
    QList<Placed> placed;
    for (int i = 0; i < layout->count(); ++i) {
        int row = i, column = 0;
        if (auto *grid = qobject_cast<QGridLayout *>(layout)) {
            int rowSpan = 0, columnSpan = 0;
            grid->getItemPosition(i, &row, &column, &rowSpan, &columnSpan);
        } else if (auto *form = qobject_cast<QFormLayout *>(layout)) {
            QFormLayout::ItemRole role = QFormLayout::LabelRole;
            form->getItemPosition(i, &row, &role);
            column = role == QFormLayout::LabelRole ? 0 : role == QFormLayout::FieldRole ? 1 : 2;
        } else if (auto *box = qobject_cast<QBoxLayout *>(layout)) {
            if (box->direction() == QBoxLayout::RightToLeft || box->direction() == QBoxLayout::BottomToTop)
                row = layout->count() - 1 - i;
        }
        placed.append({row, column, layout->itemAt(i)});
    }
    std::stable_sort(placed.begin(), placed.end(), [](const Placed &a, const Placed &b) {
        return std::make_tuple(a.row, a.column) < std::make_tuple(b.row, b.column);
    });
    QList<QLayoutItem *> items;
    for (const Placed &p : placed)
        items << p.item;
    return items;
}

void addLayout(QLayout *layout, QList<QWidget *> &stops, QList<QWidget *> &canvases, QSet<QWidget *> &placed)
{
    for (QLayoutItem *item : layoutItems(layout)) {
        if (QWidget *w = item->widget()) {
            placed.insert(w);
            addWidget(w, stops, canvases);
        } else if (QLayout *inner = item->layout()) {
            addLayout(inner, stops, canvases, placed);
        }
    }
}

void addChildren(QWidget *container, QList<QWidget *> &stops, QList<QWidget *> &canvases)
{
    QSet<QWidget *> placed;
    if (QLayout *layout = container->layout())
        addLayout(layout, stops, canvases, placed);
    // Children that no layout places stand at their own positions.
    QList<QWidget *> free;
    for (QObject *o : container->children()) {
        auto *child = qobject_cast<QWidget *>(o);
        if (child && !child->isWindow() && !placed.contains(child) && holdsFocus(child))
            free << child;
    }
    if (!free.isEmpty() && !container->layout())
        canvases << container;
    for (QWidget *child : byLines(free))
        addWidget(child, stops, canvases);
}

void addWidget(QWidget *w, QList<QWidget *> &stops, QList<QWidget *> &canvases)
{
    if (auto *box = qobject_cast<QToolBox *>(w)) {
        // A side list: its items in order, whichever of them is the stop now.
        for (QAbstractButton *button : SideLists::itemButtons(box))
            stops << button;
        return;
    }
    if (takesFocus(w)) {
        stops << w;
        // A checkable group box is a stop before the inputs it holds; any
        // other stop is one input (a spin box, a combo box, a list).
        if (!qobject_cast<QGroupBox *>(w))
            return;
    }
    addChildren(w, stops, canvases);
}

QList<QWidget *> readingOrder(QWidget *page, QList<QWidget *> &canvases)
{
    QList<QWidget *> stops;
    addChildren(page, stops, canvases);
    return stops;
}

void chain(const QList<QWidget *> &stops)
{
    for (int i = 1; i < stops.size(); ++i)
        QWidget::setTabOrder(stops.at(i - 1), stops.at(i));
}

// Keeps a page's order when an input on one of its drawings moves.
class MoveFollower : public QObject
{
public:
    explicit MoveFollower(QWidget *page) : QObject(page), page(page) { setObjectName(QLatin1String(name)); }

    static constexpr const char *name = "tabOrderFollower";

    void watch(const QList<QWidget *> &canvases)
    {
        for (QWidget *canvas : canvases)
            for (QObject *o : canvas->children())
                if (o->isWidgetType() && !watched.contains(o)) {
                    watched.insert(o);
                    o->installEventFilter(this);
                }
    }

    // The order applied last (a page that first shows moves every input on
    // its drawings to where it already stood).
    QList<QWidget *> applied;

    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::Move) {
            QList<QWidget *> canvases;
            const QList<QWidget *> order = ::readingOrder(page, canvases);
            if (order != applied) {
                chain(order);
                applied = order;
            }
            watch(canvases);
        }
        return false;
    }

private:
    QWidget *page;
    QSet<QObject *> watched;
};

} // namespace

namespace TabOrder {

QList<QWidget *> readingOrder(QWidget *page)
{
    QList<QWidget *> canvases;
    return ::readingOrder(page, canvases);
}

void followReadingOrder(QWidget *page)
{
    QList<QWidget *> canvases;
    const QList<QWidget *> order = ::readingOrder(page, canvases);
    chain(order);
    if (canvases.isEmpty())
        return;
    auto *follower = dynamic_cast<MoveFollower *>(
        page->findChild<QObject *>(QLatin1String(MoveFollower::name), Qt::FindDirectChildrenOnly));
    if (!follower)
        follower = new MoveFollower(page);
    follower->applied = order;
    follower->watch(canvases);
}

void install(QWidget *form)
{
    for (QStackedWidget *stack : form->findChildren<QStackedWidget *>())
        for (int i = 0; i < stack->count(); ++i) {
            QWidget *page = PageScrollArea::pageOf(stack->widget(i));
            if (page->findChildren<QStackedWidget *>().isEmpty())
                followReadingOrder(page);
        }
}

} // namespace TabOrder
