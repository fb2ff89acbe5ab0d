#pragma once
// The offer zone: the door to the outside rewards store, where the experience the player earns is kept as
// coins to spend. Enter asks the store to open over the game (after the connection check); the popup stays
// underneath. The information popup explains it and closes back to the offer zone.
#include "engine/runtime/controls.h"
#include "engine/runtime/fields.h"
#include "shell/base_screen.h"

class OfferZonePopup : public BaseScreen {
public:
    void ExitOfferPopup();

protected:
    void Start() override;
    void OnDestroy() override;

private:
    void Enter();

    engine::Group popupCanvas{this, "popupCanvas"};
    engine::Button enterButton{this, "enterButton"};
    engine::ShaderValues boxShineMat{this, "boxShineMat"}, enterBtnShineMat{this, "enterBtnShineMat"};
    engine::Button infoButton{this, "infoButton"};
    engine::Button backButton{this, "backButton"};
    engine::Tuned<QString> enterBtnClip{this, "enterBtnClip", "sound/ui/start"};
};

class OfferZoneInfo : public BaseScreen {
protected:
    void Start() override;

private:
    engine::Button backButton{this, "backButton"};
};
