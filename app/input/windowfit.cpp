#include "windowfit.h"

#include <QAbstractScrollArea>
#include <QEvent>
#include <QGuiApplication>
#include <QFrame>
#include <QGroupBox>
#include <QLayout>
#include <QPlainTextEdit>
#include <QScreen>
#include <QScrollBar>
#include <QSplitter>
#include <QStackedWidget>
#include <QStyle>
#include <QTabWidget>
#include <algorithm>

namespace {

// The size a layout gives a widget as its preferred size (what QWidgetItem
// reports), so that a scroll area standing in for the page is laid out as the
// page itself was.
QSize preferredSize(const QWidget *w)
{
    QSize s = w->sizeHint().expandedTo(w->minimumSizeHint());
    s = s.boundedTo(w->maximumSize()).expandedTo(w->minimumSize());
    if (w->sizePolicy().horizontalPolicy() == QSizePolicy::Ignored)
        s.setWidth(0);
    if (w->sizePolicy().verticalPolicy() == QSizePolicy::Ignored)
        s.setHeight(0);
    return s;
}

// The smallest size a layout may give a widget (the rule QLayout applies).
QSize smallestSize(const QWidget *w)
{
    const QSize hint = w->minimumSizeHint();
    const QSize preferred = w->sizeHint();
    const QSizePolicy policy = w->sizePolicy();
    QSize s(0, 0);
    if (policy.horizontalPolicy() != QSizePolicy::Ignored)
        s.setWidth((policy.horizontalPolicy() & QSizePolicy::ShrinkFlag) ? hint.width()
                                                                         : qMax(hint.width(), preferred.width()));
    if (policy.verticalPolicy() != QSizePolicy::Ignored)
        s.setHeight((policy.verticalPolicy() & QSizePolicy::ShrinkFlag) ? hint.height()
                                                                        : qMax(hint.height(), preferred.height()));
    s = s.boundedTo(w->maximumSize());
    if (w->minimumWidth() > 0)
        s.setWidth(w->minimumWidth());
    if (w->minimumHeight() > 0)
        s.setHeight(w->minimumHeight());
    return s.expandedTo(QSize(0, 0));
}

// A plain container of the form (not a part of a composite framework widget).
bool isFormContainer(const QWidget *w)
{
    const QMetaObject *meta = w->metaObject();
    return (meta == &QWidget::staticMetaObject || meta == &QFrame::staticMetaObject
            || meta == &QGroupBox::staticMetaObject)
        && !w->objectName().isEmpty() && !w->objectName().startsWith(QLatin1String("qt_"));
}

int depthOf(const QWidget *w)
{
    int depth = 0;
    for (; w; w = w->parentWidget())
        ++depth;
    return depth;
}

// Containers without a layout place their children at fixed positions; a layout
// knows nothing of those children and could squeeze the container until they are
// cut off. Each such container asks for the room its children take. Inner
// containers first, so an outer one sees their final size.
void reserveRoomForPlacedChildren(QWidget *form)
{
    QList<QWidget *> containers;
    for (QWidget *w : form->findChildren<QWidget *>())
        if (!w->layout() && isFormContainer(w))
            containers << w;
    std::stable_sort(containers.begin(), containers.end(),
                     [](const QWidget *a, const QWidget *b) { return depthOf(a) > depthOf(b); });
    for (QWidget *container : containers) {
        QRect used;
        for (QObject *o : container->children()) {
            auto *child = qobject_cast<QWidget *>(o);
            if (!child || child->isWindow())
                continue;
            // A row placed by a fixed-size layout takes its layout's size when
            // that layout first runs; run it now.
            if (child->layout() && child->layout()->sizeConstraint() == QLayout::SetFixedSize)
                child->layout()->activate();
            used |= child->geometry();
        }
        if (used.isValid())
            container->setMinimumSize(container->minimumSize().expandedTo(
                QSize(used.right() + 1, used.bottom() + 1)));
    }
}

// A page that is itself just one scrolling view (a text, a table, a tree)
// scrolls already.
bool scrollsByItself(const QWidget *page)
{
    const QLayout *layout = page->layout();
    if (!layout || layout->count() != 1)
        return false;
    return qobject_cast<QAbstractScrollArea *>(layout->itemAt(0)->widget()) != nullptr;
}

// The pages of the form's tab and stacked widgets that hold no further pages.
QList<QWidget *> leafPages(QWidget *form, const QWidget *logPane)
{
    QList<QWidget *> pages;
    for (QStackedWidget *stack : form->findChildren<QStackedWidget *>()) {
        if (stack == logPane)
            continue;
        for (int i = 0; i < stack->count(); ++i) {
            QWidget *page = stack->widget(i);
            if (page->findChildren<QStackedWidget *>().isEmpty() && !scrollsByItself(page))
                pages << page;
        }
    }
    return pages;
}

// Puts a page into a scroll area in its place in its stack (or tab widget), with
// its tab's title, icon, tool tip and state and the stack's current page kept.
void wrapPage(QWidget *page)
{
    auto *stack = qobject_cast<QStackedWidget *>(page->parentWidget());
    auto *tabs = qobject_cast<QTabWidget *>(stack->parentWidget());
    // (No signal is blocked: a tab widget drops a tab when its stack tells it
    // that the page has gone.)
    const int index = stack->indexOf(page);
    const bool current = stack->currentIndex() == index;
    if (tabs) {
        const QString text = tabs->tabText(index);
        const QIcon icon = tabs->tabIcon(index);
        const QString tip = tabs->tabToolTip(index);
        const QString whatsThis = tabs->tabWhatsThis(index);
        const bool enabled = tabs->isTabEnabled(index);
        const int currentTab = tabs->currentIndex();
        tabs->removeTab(index);
        auto *area = new PageScrollArea(page);
        tabs->insertTab(index, area, icon, text);
        tabs->setTabToolTip(index, tip);
        tabs->setTabWhatsThis(index, whatsThis);
        tabs->setTabEnabled(index, enabled);
        tabs->setCurrentIndex(currentTab);
    } else {
        const int currentPage = stack->currentIndex();
        stack->removeWidget(page);
        auto *area = new PageScrollArea(page);
        stack->insertWidget(index, area);
        stack->setCurrentIndex(current ? index : currentPage);
    }
}

// The first time the log pane appears it takes the height it has always opened
// with (about a dozen lines, once its minimum) and the tabs the rest, whatever
// the window's height; both keep their minimum. Later the divider stays where
// the user leaves it.
class LogPaneOpener : public QObject
{
public:
    LogPaneOpener(QSplitter *splitter, QWidget *logPane, int height)
        : QObject(logPane)
        , splitter(splitter)
        , logPane(logPane)
        , height(height)
    {
        logPane->installEventFilter(this);
    }

    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (watched == logPane && event->type() == QEvent::Show && splitter->isVisible()) {
            logPane->removeEventFilter(this);
            const int index = splitter->indexOf(logPane);
            QList<int> sizes = splitter->sizes();
            int total = 0;
            for (int size : sizes)
                total += size;
            const int wanted = qMax(height, logPane->minimumSizeHint().height());
            const int others = total - wanted;
            if (sizes.size() == 2 && others > 0) {
                sizes[index] = wanted;
                sizes[1 - index] = others;
                splitter->setSizes(sizes);
            }
            deleteLater();
        }
        return false;
    }

private:
    QSplitter *splitter;
    QWidget *logPane;
    int height;
};

// Moves the log pane's views (its text and its table) to the end of the
// window's focus chain.
void logLastInTabOrder(QWidget *form, QWidget *logPane)
{
    QWidget *last = form->previousInFocusChain();
    while (last != form && (last->focusPolicy() == Qt::NoFocus || logPane->isAncestorOf(last)))
        last = last->previousInFocusChain();
    if (last == form)
        return;
    auto *stack = qobject_cast<QStackedWidget *>(logPane);
    for (int i = 0; stack && i < stack->count(); ++i) {
        for (QAbstractScrollArea *view : stack->widget(i)->findChildren<QAbstractScrollArea *>()) {
            if (view->focusPolicy() == Qt::NoFocus)
                continue; // the table's headers
            QWidget::setTabOrder(last, view);
            last = view;
        }
    }
}

} // namespace

PageScrollArea::PageScrollArea(QWidget *page)
{
    setObjectName(page->objectName() + QLatin1String("_scroll"));
    setFrameShape(QFrame::NoFrame);
    setSizePolicy(page->sizePolicy());
    setWidgetResizable(true);
    // The page keeps the background it had: the area and its viewport paint
    // nothing of their own.
    const bool pageFills = page->autoFillBackground();
    // Taking the page shows it within the area, which would lay out all its
    // inputs now, though most pages are hidden until chosen; a page is laid
    // out when it first appears (or is painted), as any hidden page is.
    QLayout *const pageLayout = page->layout();
    const bool layoutOn = pageLayout && pageLayout->isEnabled();
    if (layoutOn)
        pageLayout->setEnabled(false);
    setWidget(page);
    if (layoutOn)
        pageLayout->setEnabled(true);
    page->setAutoFillBackground(pageFills);
    setAutoFillBackground(false);
    viewport()->setAutoFillBackground(false);
    // A Tab stop only while the page scrolls (the arrow and page keys then
    // scroll it); at the size the page needs it would be a stop between the
    // page's tab or side list and its first input that shows and does nothing.
    // Tabbing to an input scrolls it into view either way.
    const auto followRange = [this]() {
        const bool scrolls = verticalScrollBar()->maximum() > 0 || horizontalScrollBar()->maximum() > 0;
        setFocusPolicy(scrolls ? Qt::StrongFocus : Qt::NoFocus);
    };
    connect(verticalScrollBar(), &QScrollBar::rangeChanged, this, followRange);
    connect(horizontalScrollBar(), &QScrollBar::rangeChanged, this, followRange);
    followRange();
}

QSize PageScrollArea::sizeHint() const
{
    return widget() ? preferredSize(widget()) : QScrollArea::sizeHint();
}

// As narrow as the page may be (the window keeps its width), as low as a
// scroll bar needs.
QSize PageScrollArea::minimumSizeHint() const
{
    if (!widget())
        return QScrollArea::minimumSizeHint();
    const int bar = style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, this);
    return QSize(smallestSize(widget()).width(), 3 * bar);
}

QWidget *PageScrollArea::pageOf(QWidget *w)
{
    auto *area = qobject_cast<PageScrollArea *>(w);
    return area && area->widget() ? area->widget() : w;
}

namespace WindowFit {

void invalidateNested(QLayoutItem *item)
{
    item->invalidate();
    if (QLayout *layout = item->layout())
        for (int i = 0; i < layout->count(); ++i)
            invalidateNested(layout->itemAt(i));
}

void makePagesScrollable(QWidget *form, QWidget *logPane, QWidget *logText)
{
    reserveRoomForPlacedChildren(form);
    for (QWidget *page : leafPages(form, logPane)) {
        wrapPage(page);
        // The containers around a scrolling page may be lower than they
        // prefer (they still grow as before).
        for (QWidget *w = page->parentWidget(); w && w != form; w = w->parentWidget()) {
            QSizePolicy policy = w->sizePolicy();
            policy.setVerticalPolicy(QSizePolicy::Policy(policy.verticalPolicy() | QSizePolicy::ShrinkFlag));
            w->setSizePolicy(policy);
        }
    }

    // The Tab key walks the window in the order its widgets were made; the
    // scroll areas were made last, so the pages' inputs came after the log.
    // The log is the last stop again, below the page it reports on.
    logLastInTabOrder(form, logPane);

    // Hidden pages and splitters pass no change of their sizes on to their
    // containers, which keep what they measured: let every widget be measured
    // afresh.
    // The nested layouts within a widget's layout keep their own measures
    // too, which only a layout run clears; pages not laid out until shown have
    // them cleared here.
    for (QWidget *w : form->findChildren<QWidget *>()) {
        w->updateGeometry();
        if (w->layout())
            invalidateNested(w->layout());
    }

    // The log pane may be dragged or squeezed down to a few lines of report,
    // never below them: its preferred height (about a dozen lines, the height
    // it opens with) is no longer its minimum. The tabs above it no longer ask
    // for their preferred height (nor 640 px) as a minimum either: their pages
    // scroll.
    const int openingHeight = smallestSize(logPane).height();
    auto *log = qobject_cast<QPlainTextEdit *>(logText);
    if (log) {
        QSizePolicy policy = log->sizePolicy();
        policy.setVerticalPolicy(QSizePolicy::Expanding);
        log->setSizePolicy(policy);
        const int frame = 2 * log->frameWidth();
        const QMargins margins = log->contentsMargins();
        const int lines = logLinesKept * log->fontMetrics().lineSpacing();
        // the document's own margin above and below the text
        const int docMargin = 2 * qRound(log->document()->documentMargin());
        const int bar = log->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, log);
        log->setMinimumHeight(lines + docMargin + frame + margins.top() + margins.bottom() + bar);
    }
    if (auto *splitter = qobject_cast<QSplitter *>(logPane->parentWidget())) {
        for (int i = 0; i < splitter->count(); ++i) {
            QWidget *above = splitter->widget(i);
            if (above == logPane)
                continue;
            above->setMinimumHeight(0);
            QSizePolicy policy = above->sizePolicy();
            policy.setVerticalPolicy(QSizePolicy::Preferred);
            above->setSizePolicy(policy);
        }
        splitter->setCollapsible(splitter->indexOf(logPane), false);
        new LogPaneOpener(splitter, logPane, openingHeight);
    }
}

} // namespace WindowFit
