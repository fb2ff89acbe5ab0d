#pragma once
// Copies of templates made ahead, while a scene loads over frames or a screen is made before it shows.
//
// Making a template's copy (its objects, bindings and meshes) and its first scene sync are what a scene's
// first frame spends most on when it builds what it shows, a board's cells or its pieces. A scene loaded
// over frames may ask, once its tree is made and before it wakes, for copies of the templates it will
// instantiate; they are made in the following frames under a node of its own that hides them, the scene
// waking only once they are all made. `Instantiate` then hands out such a copy instead of making one: it
// is placed and woken there, in the same call and order as a fresh one, so the game takes the same steps
// whether it was made ahead or not. The copies that nobody took go with the scene's first frame.
#include <QString>
#include <functional>
#include <memory>
#include <optional>

#include "engine/runtime/node.h"

class QObject;
class QQmlComponent;

namespace engine {

class TemplateRef;

// Called with a scene's made tree, before it wakes, for each load over frames of a scene of this template;
// a second call for the template replaces the first.
void OnSceneMade(const QString& sceneTemplate, std::function<void(QObject* root)> prepare);

// Asks for `count` copies of a template to be made over the next frames under `holder`, a hidden 3D node.
void MakeAhead(const QString& templateName, int count, QObject* holder);

// For the scene loader: calls the preparations for a made scene.
void PrepareMadeScene(const QString& sceneTemplate, QObject* root);
// Makes a slice of the copies asked for; true while some are still being made.
bool MakingAhead();
// Lets the copies that nobody took go.
void DropUntakenCopies();
// Stops the copies being made under holders within a tree about to be destroyed.
void ForgetMadeAheadIn(QObject* root);
// Stops the copies being made and lets the made ones go, at once: the program is ending.
void AbandonMadeAhead();

// For Instantiate: a copy of the component made ahead, taken from its holder, or null.
QObject* TakeMadeAhead(const QQmlComponent* component);

// One copy of a template made over the next frames for a use known ahead of it: a screen made while the
// one it replaces fades out. It is made in a hidden holder of its own under `parent`, its behaviours asleep
// until it is taken. Dropping it lets the copy go, made or half-made.
class MadeCopy {
public:
    // Throws BindError when the template does not load.
    MadeCopy(const QString& templateName, const Node& parent);
    ~MadeCopy();
    MadeCopy(const MadeCopy&) = delete;
    MadeCopy& operator=(const MadeCopy&) = delete;

    // True once the copy is made, with the copies that its root's `makesAhead` map names (template name
    // to count, what its behaviours will instantiate as they wake), or once making it has failed.
    bool ready();
    // Once nothing moves on the screen while the copy is awaited, frames give its making three times the
    // budget.
    void Hurry();
    // The copy, moved under the parent and woken (bind, Awake, OnEnable) as a fresh copy would be; one not
    // yet made is finished first. The copies its root named are handed out until its Start has run, the
    // next frame; those left then go. Throws BindError when it failed or a behaviour's field does not bind.
    Node Take();

    struct Making;

private:
    std::unique_ptr<Making> making;
};

// For what is built over frames one copy at a time: whether the copy of the template, asked for under the
// parent at the first call, is made (a template given as a component is not made ahead: true).
bool MadeOverFrames(std::unique_ptr<MadeCopy>& made, const TemplateRef& ref, const Node& parent);
// That copy, finished if need be and taken, or a fresh instance under the parent when none was asked for.
Node TakeOrInstantiate(std::unique_ptr<MadeCopy>& made, const TemplateRef& ref, const Node& parent);

// The wall time each frame gives to making copies while any MadeCopy is being made: 10 ms unless set,
// three times that for a hurried one; 0 holds the making until the budget is set again (a test's pause).
void SetCopyMakingBudget(int ms);
// That budget while a MadeCopy is being made; nothing when none is.
std::optional<int> CopyMakingBudget();

// Elements completing under a holder of copies made ahead wait to be woken with their copy.
bool InMadeAheadHolder(QObject* node);

}  // namespace engine
