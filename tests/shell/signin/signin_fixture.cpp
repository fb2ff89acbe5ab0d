/*
 * Opens the sign-in hub for the tests and reads back what it stored and shows. The stored model
 * and document each come through a new SaveStore on the current preferences, so they show what was
 * really saved and not what the hub holds in memory. OpenSignin must run before manager, whose
 * instance is dereferenced without a check.
 */
#include "signin_fixture.h"

#include <QQuickItem>

#include "engine/runtime/templates.h"
#include "shell/model/save_store.h"
#include "shell/signin/login_manager.h"
#include "shell/user_interface.h"

namespace signin_test {

UserInterface& SigninTest::OpenSignin() {
    scene = engine::Instantiate("SigninHubFixture");
    game.Step(0.6);
    return *UserInterface::instance();
}

LoginManager& SigninTest::manager() const {
    return *LoginManager::instance();
}

PlayerSaveData SigninTest::StoredModel() const {
    SaveStore store({.preferences = &services->preferences(), .network = &services->reachability()});
    return store.ReadPlayer();
}

SaveData SigninTest::StoredDocument() const {
    SaveStore store({.preferences = &services->preferences(), .network = &services->reachability()});
    return store.ReadDocument();
}

bool SigninTest::Visible(const QString& name) const {
    return game.Find(name) != nullptr;
}

QString SigninTest::LabelOf(const QString& name) const {
    QQuickItem* item = game.Find(name);
    return item ? item->property("label").toString() : QString();
}

std::vector<QString> SigninTest::Toasts() {
    return services->headlessPresenter().toasts;
}

}  // namespace signin_test
