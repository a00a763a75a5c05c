// SPDX-FileCopyrightText: The Bludisko developers
//
// SPDX-License-Identifier: MIT

#include "toolkit/HeldWrites.h"

#include <QAccessible>
#include <QCoreApplication>
#include <QDBusMessage>
#include <QDBusVirtualObject>
#include <QStringList>

#include <algorithm>
#include <iterator>
#include <utility>

namespace {

// Sorts messages for the accessibility bridge by matching them against a fixed table of writes.
// The name and argument test needs nothing but the table, while the full decision also looks up
// the live object behind the path and asks the bridge what that object offers. Each check in the
// full decision relies on the ones before it: the signature match comes first, and the arguments
// are read by position only afterwards. Nothing here carries out a write; the callers get just a
// verdict or the answer to send.
const QString AccessiblePath = QStringLiteral("/org/a11y/atspi/accessible");

// A write the bridge knows (Qt 6.4 introspects these), with the arguments it
// takes and what it answers.
struct Write {
    const char* interface;
    const char* member;
    // D-Bus type codes in argument order, compared as a whole: "isi" is an integer, a string, an
    // integer, and "" takes no arguments.
    const char* signature;
    HeldAnswer answer;
};

constexpr Write Writes[] = {
    {"org.a11y.atspi.Action", "DoAction", "i", HeldAnswer::True},
    {"org.a11y.atspi.Component", "GrabFocus", "", HeldAnswer::True},
    {"org.a11y.atspi.Component", "SetExtents", "iiiiu", HeldAnswer::True},
    {"org.a11y.atspi.Component", "SetPosition", "iiu", HeldAnswer::True},
    {"org.a11y.atspi.Component", "SetSize", "ii", HeldAnswer::True},
    {"org.a11y.atspi.EditableText", "SetTextContents", "s", HeldAnswer::True},
    {"org.a11y.atspi.EditableText", "InsertText", "isi", HeldAnswer::True},
    {"org.a11y.atspi.EditableText", "CopyText", "ii", HeldAnswer::Nothing},
    {"org.a11y.atspi.EditableText", "CutText", "ii", HeldAnswer::True},
    {"org.a11y.atspi.EditableText", "DeleteText", "ii", HeldAnswer::True},
    {"org.a11y.atspi.EditableText", "PasteText", "i", HeldAnswer::True},
    {"org.a11y.atspi.Text", "SetCaretOffset", "i", HeldAnswer::True},
    {"org.a11y.atspi.Text", "AddSelection", "ii", HeldAnswer::True},
    {"org.a11y.atspi.Text", "RemoveSelection", "i", HeldAnswer::True},
    {"org.a11y.atspi.Text", "SetSelection", "iii", HeldAnswer::True},
    {"org.a11y.atspi.Value", "SetCurrentValue", "d", HeldAnswer::Nothing},
    {"org.freedesktop.DBus.Properties", "Set", "ssv", HeldAnswer::Nothing},
};

// The properties the bridge lets a client set, by interface.
constexpr std::pair<const char*, const char*> WritableProperties[] = {
    {"org.a11y.atspi.Value", "CurrentValue"},
    {"org.a11y.atspi.Application", "Id"},
};

// The result points into the static table, so it stays valid and nobody frees it; null means that
// no row matches in all three fields.
const Write* knownWriteOf(const QString& interface, const QString& member, const QString& signature)
{
    const auto* known = std::find_if(std::begin(Writes), std::end(Writes), [&](const Write& w) {
        return interface == QLatin1String(w.interface) && member == QLatin1String(w.member) &&
               signature == QLatin1String(w.signature);
    });
    return known == std::end(Writes) ? nullptr : known;
}

QAccessibleInterface* accessibleAt(const QString& path)
{
    // The slash is part of the test, so the bare prefix, or a longer name that merely begins with
    // it, names no object.
    if (!path.startsWith(AccessiblePath + u'/'))
        return nullptr;
    const QString id = path.mid(AccessiblePath.size() + 1);
    if (id == u"root")
        return QAccessible::queryAccessibleInterface(qApp);
    // An empty or non-numeric tail leaves `ok` false; without that test it would be looked up as
    // number 0.
    bool ok = false;
    const uint number = id.toUInt(&ok);
    QAccessibleInterface* iface = ok ? QAccessible::accessibleInterface(number) : nullptr;
    // An interface can still be registered when its object is no longer usable, so validity is
    // checked as well.
    return iface && iface->isValid() ? iface : nullptr;
}

// The actions a client may name by index, counted as Qt's bridge counts them:
// the object's own, and a value's increase and decrease.
int actionCount(QAccessibleInterface* iface)
{
    QStringList names;
    if (QAccessibleActionInterface* actions = iface->actionInterface())
        names = actions->actionNames();
    // An object with one action of its own and a value counts 3, indexes 0 to 2; if its own action
    // is already the increase, the name is not added twice and the count is 2.
    if (iface->valueInterface()) {
        for (const QString& name :
             {QAccessibleActionInterface::increaseAction(), QAccessibleActionInterface::decreaseAction()})
            if (!names.contains(name))
                names.append(name);
    }
    return static_cast<int>(names.size());
}

}  // namespace

bool knownWrite(const QString& interface, const QString& member, const QString& signature)
{
    return knownWriteOf(interface, member, signature) != nullptr;
}

bool malformedWrite(const QDBusMessage& call)
{
    // SetCurrentValue with "i" instead of "d" is malformed; a member absent from the table is not,
    // whatever its arguments.
    return std::any_of(std::begin(Writes), std::end(Writes),
                       [&](const Write& w) {
                           return call.interface() == QLatin1String(w.interface) &&
                                  call.member() == QLatin1String(w.member);
                       }) &&
           !knownWrite(call.interface(), call.member(), call.signature());
}

std::optional<HeldAnswer> heldWrite(const QDBusMessage& call, QDBusVirtualObject& bridge)
{
    const Write* known = knownWriteOf(call.interface(), call.member(), call.signature());
    // Signals and replies are turned away too, even if their names and signature match a row.
    if (!known || call.type() != QDBusMessage::MethodCallMessage)
        return std::nullopt;
    QString interface = call.interface();
    const QList<QVariant> args = call.arguments();
    // A property write is judged by the interface that owns the property, named in the first
    // argument; the matched "ssv" guarantees that both strings are there. `known` stays on the Set
    // row, so the answer is still Nothing.
    if (interface == u"org.freedesktop.DBus.Properties") {
        interface = args.at(0).toString();
        const QString property = args.at(1).toString();
        if (std::none_of(std::begin(WritableProperties), std::end(WritableProperties), [&](const auto& p) {
                return interface == QLatin1String(p.first) && property == QLatin1String(p.second);
            }))
            return std::nullopt;
    }
    QAccessibleInterface* iface = accessibleAt(call.path());
    // The closing quote in the pattern makes the whole name match, not just its beginning.
    if (!iface || !bridge.introspect(call.path()).contains(QStringLiteral("<interface name=\"%1\"").arg(interface)))
        return std::nullopt;
    if (call.member() == u"DoAction") {
        // With a count of 3, indexes 0 to 2 pass, while -1 and 3 are not held.
        const int index = args.at(0).toInt();
        if (index < 0 || index >= actionCount(iface))
            return std::nullopt;
    }
    return known->answer;
}
