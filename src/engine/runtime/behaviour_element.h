#pragma once
// The QML element `Behaviour { kind: "Name"; ...tuned values... }`, placed inside the node it belongs to.
// It owns the C++ behaviour; its extra properties are the behaviour's tuned values and references.
#include <qqmlregistration.h>
#include <QObject>
#include <QQmlParserStatus>
#include <QString>
#include <memory>

namespace engine {

class Behaviour;

class BehaviourElement : public QObject, public QQmlParserStatus {
    Q_OBJECT
    Q_INTERFACES(QQmlParserStatus)
    Q_PROPERTY(QString kind READ kind WRITE setKind NOTIFY kindChanged)
    QML_NAMED_ELEMENT(Behaviour)

public:
    explicit BehaviourElement(QObject* parent = nullptr);
    ~BehaviourElement() override;

    QString kind() const { return kind_; }
    void setKind(const QString& kind);

    // The node it is attached to.
    QObject* host() const { return parent(); }
    Behaviour* behaviour() const { return behaviour_.get(); }
    void Adopt(std::unique_ptr<Behaviour> behaviour);

    void classBegin() override {}
    void componentComplete() override;

Q_SIGNALS:
    void kindChanged();

private:
    QString kind_;
    std::unique_ptr<Behaviour> behaviour_;
};

}  // namespace engine
