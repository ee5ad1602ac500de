#pragma once
// The mission dialogs on a tagged camera ("MainCamera", or the story camera "Camera"), reached by
// their registered operations and fields so that the mission components stay below the game
// flow. A missing camera or dialogs component is logged as a scene error naming the operation.
#include <string_view>

namespace platform {
class Component;
class GameObject;
class World;
}  // namespace platform

namespace game {

platform::Component* missionDialogs(platform::World& world, std::string_view tag = "MainCamera");
// Runs `operation` (Dia_Success, Dia_lift_message, ShowUI, ...) on the dialogs of `tag`.
void callMissionDialogs(platform::World& world, std::string_view operation, std::string_view tag = "MainCamera");
// The object in the dialogs' reference field `field` (mobilecontrols, btn_Paused, ...), or null.
platform::GameObject* missionDialogsObject(platform::World& world, std::string_view field);
void showMissionDialogsObject(platform::World& world, std::string_view field, bool shown);

}  // namespace game
