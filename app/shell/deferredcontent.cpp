#include "deferredcontent.h"

#include <QEvent>
#include <QImageReader>
#include <QLabel>
#include <QPixmap>
#include <QTextEdit>
#include <QVariant>

namespace {

const char *const pictureProperty = "deferredPixmap";
const char *const textProperty = "deferredHtml";

// The name a waiting loader goes by, so that its widget's can be found again.
const char *const loaderName = "deferredContent";

// Waits for the first Show or Paint of the widgets it watches, then gives its
// widget the content once and goes.
class Loader : public QObject
{
public:
    explicit Loader(QWidget *owner)
        : QObject(owner)
    {
        setObjectName(QLatin1String(loaderName));
    }

    // The picture's path or the text still waiting.
    virtual QString pending() const = 0;

    bool eventFilter(QObject *, QEvent *event) override
    {
        if (!done && (event->type() == QEvent::Show || event->type() == QEvent::Paint)) {
            done = true;
            setObjectName(QString()); // no longer waiting
            for (QWidget *w : qAsConst(watched))
                w->removeEventFilter(this);
            load();
            deleteLater();
        }
        return false;
    }

protected:
    void watch(QWidget *w)
    {
        w->installEventFilter(this);
        watched << w;
    }

    virtual void load() = 0;

private:
    QList<QWidget *> watched;
    bool done = false;
};

class PictureLoader : public Loader
{
public:
    PictureLoader(QLabel *label, const QString &path, qint64 blank)
        : Loader(label)
        , label(label)
        , path(path)
        , blank(blank)
    {
        watch(label);
    }

    QString pending() const override { return path; }

protected:
    void load() override
    {
        // A picture the program has set since stays.
        if (label->pixmap(Qt::ReturnByValue).cacheKey() == blank)
            label->setPixmap(QPixmap(path));
    }

private:
    QLabel *label;
    QString path;
    qint64 blank;
};

class TextLoader : public Loader
{
public:
    TextLoader(QTextEdit *edit, const QString &html)
        : Loader(edit)
        , edit(edit)
        , html(html)
    {
        // The text edit shows its text in its viewport: a page painted without
        // being shown paints the viewport.
        watch(edit);
        watch(edit->viewport());
    }

    QString pending() const override { return html; }

protected:
    void load() override
    {
        // A text the program has put in since stays.
        if (edit->document()->isEmpty())
            edit->setHtml(html);
    }

private:
    QTextEdit *edit;
    QString html;
};

// The loader still waiting for widget, if any.
Loader *loaderOf(const QWidget *widget)
{
    return static_cast<Loader *>(widget->findChild<QObject *>(QLatin1String(loaderName), Qt::FindDirectChildrenOnly));
}

} // namespace

namespace DeferredContent {

void install(QWidget *form)
{
    for (QLabel *label : form->findChildren<QLabel *>()) {
        const QVariant path = label->property(pictureProperty);
        if (!path.isValid())
            continue;
        label->setProperty(pictureProperty, QVariant());
        // A label given a text as well shows the text (the text replaced the
        // picture as the form was built).
        if (label->text().isEmpty())
            setPictureLater(label, path.toString());
    }
    for (QTextEdit *edit : form->findChildren<QTextEdit *>()) {
        const QVariant html = edit->property(textProperty);
        if (!html.isValid())
            continue;
        edit->setProperty(textProperty, QVariant());
        new TextLoader(edit, html.toString());
    }
}

void setPictureLater(QLabel *label, const QString &path)
{
    delete loaderOf(label); // this picture replaces the one waiting
    // The picture's size is in its header; reading it costs next to nothing.
    const QSize size = QImageReader(path).size();
    if (!size.isValid()) {
        label->setPixmap(QPixmap()); // unreadable: no picture, now as later
        return;
    }
    // Left unfilled: the label is never painted before the loader has replaced
    // it (the loader sees the first Show or Paint first), and untouched memory
    // costs the start nothing (filling these some 20 MB cost it thousands of
    // page faults).
    const QPixmap blank(size);
    label->setPixmap(blank);
    new PictureLoader(label, path, blank.cacheKey());
}

void setPicture(QLabel *label, const QString &path)
{
    if (label->isVisible()) {
        delete loaderOf(label);
        label->setPixmap(QPixmap(path));
    } else {
        setPictureLater(label, path);
    }
}

void dropText(QWidget *widget)
{
    if (qobject_cast<QTextEdit *>(widget))
        delete loaderOf(widget);
}

QString pending(const QWidget *widget)
{
    const Loader *loader = loaderOf(widget);
    return loader ? loader->pending() : QString();
}

} // namespace DeferredContent
