#pragma once
// What a page shows that a number typed on it can move, as lines to compare
// before and after: every input (number boxes with their limits, check boxes,
// radio buttons, checkable groups, lists, text fields) and every label.

#include <QAbstractButton>
#include <QAbstractSpinBox>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QSpinBox>
#include <QStringList>

inline QStringList pageShows(QWidget *page)
{
    QStringList shown;
    for (QWidget *w : page->findChildren<QWidget *>()) {
        if (w->window() != page->window())
            continue;   // a note shown beside a box
        const QString name = w->objectName() + QLatin1Char('=');
        if (auto *decimal = qobject_cast<QDoubleSpinBox *>(w))
            shown << name + QStringLiteral("%1 [%2, %3]").arg(decimal->text()).arg(decimal->minimum(), 0, 'g', 17).arg(decimal->maximum(), 0, 'g', 17);
        else if (auto *whole = qobject_cast<QSpinBox *>(w))
            shown << name + QStringLiteral("%1 [%2, %3]").arg(whole->text()).arg(whole->minimum()).arg(whole->maximum());
        else if (auto *spin = qobject_cast<QAbstractSpinBox *>(w))
            shown << name + spin->text();
        else if (auto *label = qobject_cast<QLabel *>(w); label && label->pixmap(Qt::ReturnByValue).isNull())
            shown << name + label->text() + (label->isVisibleTo(page) ? QString() : QStringLiteral(" (hidden)"));
        else if (auto *field = qobject_cast<QLineEdit *>(w);
                 field && !qobject_cast<QAbstractSpinBox *>(w->parentWidget()) && !qobject_cast<QComboBox *>(w->parentWidget()))
            shown << name + field->text();
        else if (auto *check = qobject_cast<QAbstractButton *>(w); check && check->isCheckable())
            shown << name + (check->isChecked() ? QStringLiteral("checked") : QStringLiteral("unchecked"));
        else if (auto *group = qobject_cast<QGroupBox *>(w); group && group->isCheckable())
            shown << name + (group->isChecked() ? QStringLiteral("checked") : QStringLiteral("unchecked"));
        else if (auto *list = qobject_cast<QComboBox *>(w))
            shown << name + QStringLiteral("%1 %2").arg(list->currentIndex()).arg(list->currentText());
    }
    return shown;
}

// What differs between two looks at a page, for a failure message.
inline QString differences(const QStringList &before, const QStringList &after)
{
    QStringList lines;
    for (int i = 0; i < before.size() && i < after.size(); ++i)
        if (before[i] != after[i])
            lines << before[i] + QStringLiteral("  became  ") + after[i];
    if (before.size() != after.size())
        lines << QStringLiteral("%1 widgets became %2").arg(before.size()).arg(after.size());
    return lines.join(QLatin1Char('\n'));
}
