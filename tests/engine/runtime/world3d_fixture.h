#pragma once
// The headless game showing World3DFixture: a camera, two turned holders with a piece, a box and a label.
#include <gtest/gtest.h>

#include "engine/runtime/controls.h"
#include "engine/runtime/node3d.h"
#include "engine/runtime/templates.h"
#include "support/game.h"

namespace test {

class World3DPage : public testing::Test {
protected:
    Game game;
    engine::Node page = engine::Instantiate("World3DFixture");
    engine::Widget box{page.Find("box")};
    engine::Label label{page.Find("label")};
    engine::Node3D piece{page.Find("piece")};
    engine::Node3D holderB{page.Find("holderB")};
    engine::Camera camera{page.Find("camera")};
};

}  // namespace test
