// With no camera on, the window keeps drawing the scene from the camera it last showed while that
// camera's object exists (a closing story switches its camera off before the result panel); once
// the camera is gone only the dark backdrop is left.
#include <gtest/gtest.h>

#include "platform/core/game_object.h"
#include "window_fixture.h"

using namespace platform;

TEST_F(WindowFixture, TheLastShownCameraStaysTheViewUntilItsObjectIsGone) {
  OPEN_OR_SKIP();
  // The fixture's red box fills the middle of the view; the dark backdrop is (18, 26, 43).
  auto redInTheMiddle = [](const Texture& t) { return countNear(t, 600, 320, 680, 400, 200, 30, 30, 80); };
  auto backdrop = [](const Texture& t) { return countNear(t, 600, 320, 680, 400, 18, 26, 43, 12); };
  frame();
  Texture seen = frame();
  ASSERT_GT(redInTheMiddle(seen), 3000) << "the fixture's camera sees its box";

  GameObject* camera = world_->find("Main Camera");
  ASSERT_NE(camera, nullptr);
  camera->setActive(false);
  frame();
  seen = frame();
  EXPECT_GT(redInTheMiddle(seen), 3000) << "the switched-off camera is still the view";

  world_->destroy(*camera);
  frame();
  seen = frame();
  EXPECT_EQ(redInTheMiddle(seen), 0);
  EXPECT_GT(backdrop(seen), 6000) << "with no camera left only the backdrop is drawn";
}
