#pragma once
// The kinds of object that events carry. The UI kinds are the runtime's weak handles and the 3D kinds the
// scene's; game classes travel as pointers. Events pass them by reference, so declarations suffice here.
namespace engine {
class Group;
class Picture;
class Slider;
class Widget;
class Node;
class Material;
class SkinnedMesh;
}  // namespace engine

class PlayerController;
class WarriorController;
class PowerupHandler;
class PowerSlot;
class CellHandler;

using UIGroup = engine::Group;
using UIImage = engine::Picture;
using UISlider = engine::Slider;
using UIRect = engine::Widget;
using SceneObject = engine::Node;
using SceneTransform = engine::Node;
using Material = engine::Material;
using SkinnedMesh = engine::SkinnedMesh;
