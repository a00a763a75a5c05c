// SPDX-FileCopyrightText: The Bludisko developers
//
// SPDX-License-Identifier: MIT

#include "toolkit/AccessibleFactory.h"

#include "toolkit/GridAccessible.h"
#include "toolkit/ImageControl.h"
#include "toolkit/LineEditAccessible.h"
#include "toolkit/LiveDescription.h"
#include "toolkit/MessageBox.h"
#include "toolkit/MessageBoxAccessible.h"
#include "toolkit/MessageBoxButtonAccessible.h"
#include "toolkit/MessageBoxTextAccessible.h"
#include "toolkit/NumberBox.h"
#include "toolkit/NumberBoxAccessible.h"
#include "toolkit/NumberBoxParentAccessible.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QApplication>
#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>

#include <algorithm>

namespace {

// The number box itself. Its editor speaks for it, so no parent lists it;
// being invalid, it also makes Qt's bridge drop every event about it.
class LeftOutAccessible final : public QAccessibleWidget {
public:
    explicit LeftOutAccessible(QWidget* box) : QAccessibleWidget(box) {}
    bool isValid() const override { return false; }
};

// A widget that is being destroyed holds a null among its children while it
// deletes them; Qt's factory is left to decline such a widget, as it does.
bool holdsNumberBox(const QWidget* widget)
{
    const QObjectList& children = widget->children();
    if (children.contains(nullptr))
        return false;
    return std::any_of(children.begin(), children.end(),
                       [](const QObject* child) { return qobject_cast<const NumberBox*>(child) != nullptr; });
}

// Our own controls, and the plain line edit that stands beside them.
QAccessibleInterface* controlInterface(const QString& className, QWidget* widget)
{
    if (className == u"NumberBox")
        return new LeftOutAccessible(widget);
    if (className == u"QLineEdit" && qobject_cast<NumberBox*>(widget->parentWidget()))
        return new NumberBoxAccessible(static_cast<QLineEdit*>(widget));
    if (className == u"QLineEdit")
        return new LineEditAccessible(static_cast<QLineEdit*>(widget));
    if (className == u"Announcer")
        return new QAccessibleWidget(widget, QAccessible::Notification);
    if (className == u"ImageControl")
        if (auto* image = qobject_cast<ImageControl*>(widget))
            return new GridAccessible(image, image->accessibleGrid());
    if (className == u"QPushButton")
        if (auto* button = qobject_cast<QPushButton*>(widget); button && LiveDescription::of(button))
            return new LiveDescriptionButtonAccessible(button);
    return nullptr;
}

// The message box, its OK button and its text.
QAccessibleInterface* boxInterface(const QString& className, QWidget* widget)
{
    if (className == u"MessageBox")
        if (auto* box = qobject_cast<MessageBox*>(widget))
            return new MessageBoxAccessible(box);
    if (!qobject_cast<MessageBox*>(widget->window()))
        return nullptr;
    if (className == u"QPushButton")
        return new MessageBoxButtonAccessible(static_cast<QPushButton*>(widget));
    if (className == u"QLabel" && widget->objectName() == u"qt_msgbox_label")
        return new MessageBoxTextAccessible(static_cast<QLabel*>(widget));
    return nullptr;
}

// Asked for each class of an object from the most derived one up, before
// Qt's own factory. An object that is being destroyed has lost its derived
// classes, so it is never taken for a number box, an editor, an image or a box then.
QAccessibleInterface* toolkitInterface(const QString& className, QObject* object)
{
    if (!object || !object->isWidgetType())
        return nullptr;
    auto* widget = static_cast<QWidget*>(object);
    if (QAccessibleInterface* control = controlInterface(className, widget))
        return control;
    if (QAccessibleInterface* part = boxInterface(className, widget))
        return part;
    if ((className == u"QWidget" || className == u"QFrame") && holdsNumberBox(widget)) {
        // A plain top-level widget is a window to a screen reader, as a main
        // window is; a frame that holds controls is a panel.
        const QAccessible::Role role = widget->isWindow()       ? QAccessible::Window
                                       : className == u"QFrame" ? QAccessible::Pane
                                                                : QAccessible::Client;
        return new NumberBoxParentAccessible(widget, role);
    }
    return nullptr;
}

// A line edit, a number box's editor among them, selects its text when the
// focus enters it by Tab and clears the selection when the focus leaves; a
// screen reader speaks each as a selection change ("50 selected", "text
// unselected") on top of the focus itself, which then says the selection
// again (a spin box of Qt's own, whose editor is not on the bus, is spared the
// first). Those selection and caret events are not passed on; the focus event
// that follows tells the screen reader the control, its text and its selection.
class FocusMoveSelections final : public QObject {
public:
    // The one filter of the process, put in place by its first call.
    static FocusMoveSelections& ensure()
    {
        static FocusMoveSelections filter;
        return filter;
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if ((event->type() == QEvent::FocusIn || event->type() == QEvent::FocusOut) &&
            qobject_cast<QLineEdit*>(watched))
            (event->type() == QEvent::FocusIn ? entering_ : leaving_) = watched;
        return false;
    }

private:
    FocusMoveSelections()
    {
        below_ = QAccessible::installUpdateHandler(&handle);
        qApp->installEventFilter(this);
    }

    static void handle(QAccessibleEvent* event) { ensure().pass(event); }

    void pass(QAccessibleEvent* event)
    {
        const QAccessible::Event type = event->type();
        if (type == QAccessible::Focus) {
            entering_ = nullptr;
            leaving_ = nullptr;
        } else if ((type == QAccessible::TextSelectionChanged || type == QAccessible::TextCaretMoved) &&
                   event->object() && (event->object() == entering_ || event->object() == leaving_)) {
            return;
        }
        const QAccessible::UpdateHandler ours = QAccessible::installUpdateHandler(below_);
        QAccessible::updateAccessibility(event);
        QAccessible::installUpdateHandler(ours);
    }

    QAccessible::UpdateHandler below_ = nullptr;
    QPointer<QObject> entering_;
    QPointer<QObject> leaving_;
};

}  // namespace

void ensureAccessibleFactory()
{
    static const bool installed = [] {
        QAccessible::installFactory(toolkitInterface);
        FocusMoveSelections::ensure();
        return true;
    }();
    Q_UNUSED(installed);
}

void renewAccessibleInterface(QWidget* widget)
{
    if (!widget)
        return;
    // Made before the toolkit's factory could know the widget: the next
    // question for it reaches the factory again.
    if (QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(widget))
        QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(iface));
}

void adoptNumberBoxParent(QWidget* parent)
{
    if (!parent)
        return;
    QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(parent);
    if (!iface || dynamic_cast<NumberBoxParentAccessible*>(iface))
        return;
    // Made before the parent held a number box: dropped, so that the next
    // question for it reaches the factory again.
    QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(iface));
}
