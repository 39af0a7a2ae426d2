// Controls that share a code name and one set of handlers, told apart by
// their index ("cmdNextPatient(3)"). Indexes need not be contiguous. Each
// control gets the objectName name(index), and a handler connected to the
// array reaches every element, those added later included, with its index
// first:
//
//     ControlArray<QPushButton> cmdNextPatient{"cmdNextPatient"};
//     cmdNextPatient.add(3, new QPushButton("Change &Diet", page));
//     cmdNextPatient.connect(&QPushButton::clicked, [this](int index) { cmdNextPatient_Click(index); });
//     cmdNextPatient[3]->setEnabled(false);
//
// The controls belong to their parent widgets; the array only refers to them.
#pragma once

#include <QMap>
#include <QObject>
#include <QPointer>
#include <QString>
#include <functional>

template <class T>
class ControlArray
{
public:
    explicit ControlArray(QString name) : m_name(std::move(name)) {}

    const QString &name() const { return m_name; }
    static QString elementName(const QString &name, int index)
    {
        return QStringLiteral("%1(%2)").arg(name).arg(index);
    }

    T *add(int index, T *control)
    {
        control->setObjectName(elementName(m_name, index));
        m_controls.insert(index, control);
        for (const auto &bind : m_binders)
            bind(index, control);
        return control;
    }

    // nullptr for an index the array does not hold.
    T *operator[](int index) const { return m_controls.value(index); }
    T *at(int index) const { return m_controls.value(index); }
    bool contains(int index) const { return m_controls.contains(index) && m_controls.value(index); }
    QList<int> indexes() const { return m_controls.keys(); }
    int count() const { return int(m_controls.size()); }
    // The index of a control of the array, -1 for any other.
    int indexOf(const QObject *control) const
    {
        for (auto it = m_controls.cbegin(); it != m_controls.cend(); ++it)
            if (it.value() == control)
                return it.key();
        return -1;
    }

    // One handler for a signal of every element: handler(index, signal's arguments...).
    template <class Signal, class Handler>
    void connect(Signal signal, Handler handler)
    {
        auto bind = [signal, handler](int index, T *control) {
            QObject::connect(control, signal, control,
                             [handler, index](auto &&...args) { handler(index, std::forward<decltype(args)>(args)...); });
        };
        for (auto it = m_controls.cbegin(); it != m_controls.cend(); ++it)
            if (it.value())
                bind(it.key(), it.value());
        m_binders.append(bind);
    }

    // Runs f(index, control) for every element, in index order.
    void forEach(const std::function<void(int, T *)> &f) const
    {
        for (auto it = m_controls.cbegin(); it != m_controls.cend(); ++it)
            if (it.value())
                f(it.key(), it.value());
    }

private:
    QString m_name;
    QMap<int, QPointer<T>> m_controls;
    QList<std::function<void(int, T *)>> m_binders;
};
