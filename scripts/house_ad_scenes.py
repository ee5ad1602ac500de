#!/usr/bin/env python3
"""Writes the two house-ad scenes of the build order:
  index 2 "AdScene"       the animated house ad: a GIF of another game ("GifSplash" with its GIF
                          image element), which opens that game's store page when tapped, and an
                          exit button that closes the scene;
  index 3 "FullScreenAd"  the full-screen house ad, loaded over the current scene: the picture
                          element with FullInster_ImageController (tapping it opens the store
                          page) and a close button.
Both draw on a canvas above every scene's own and block touches to the scene below."""
import os
import sys

sys.path.insert(0, os.path.dirname(__file__))
from scene_json import obj, write_json  # noqa: E402

ROOT = os.path.join(os.path.dirname(__file__), "..")


def rt(pos, size):
    return {"type": "RectTransform", "anchoredPosition": list(pos), "sizeDelta": list(size)}


def stretched():
    return {"type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [1, 1],
            "anchoredPosition": [0, 0], "sizeDelta": [0, 0]}


def label(text, size, font=28):
    return obj("Label", components=[rt((0, 0), size),
                                    {"type": "Text", "text": text, "fontSize": font, "alignment": 4,
                                     "color": [1, 1, 1, 1]}])


def button(name, pos, size, target, component, method, text):
    return obj(name, components=[
        rt(pos, size), {"type": "Image", "color": [0.12, 0.12, 0.14, 0.92]},
        {"type": "Button", "onClick": [{"target": target, "component": component, "method": method}]},
    ], children=[label(text, size)])


def canvas(name, order, children):
    return obj(name, components=[{"type": "Canvas", "sortingOrder": order}, stretched()],
               children=[obj("Backdrop", components=[stretched(), {"type": "Image", "color": [0, 0, 0, 0.8]}])]
               + children)


def full_screen_ad():
    picture = obj("Picture", components=[
        rt((0, 0), (1120, 630)),
        {"type": "Image", "enabled": False, "preserveAspect": True},
        {"type": "Button", "onClick": [{"target": "HouseAdCanvas/Picture", "component": "FullInster_ImageController",
                                        "method": "on_ClickAdButton"}]},
        {"type": "FullInster_ImageController"},
    ])
    close = button("Close", (590, 310), (70, 70), "HouseAdCanvas/Picture", "FullInster_ImageController",
                   "on_CloseButton", "X")
    return {"name": "FullScreenAd", "objects": [canvas("HouseAdCanvas", 200, [picture, close])]}


def animated_ad():
    gif_image = obj("GifImage", components=[
        rt((0, 0), (1000, 560)), {"type": "RawImage"}, {"type": "UniGifImage"},
        {"type": "Button", "onClick": [{"target": "GifAdCanvas/GifSplash", "component": "MUni_Gif",
                                        "method": "OnGifaddicon"}]},
    ])
    splash = obj("GifSplash", components=[
        rt((0, 0), (1000, 560)),
        {"type": "MUni_Gif", "m_uniGifImage": "GifAdCanvas/GifSplash/GifImage"},
    ], children=[gif_image])
    exit_button = button("Exit", (560, 310), (120, 60), "GifAdCanvas/GifSplash", "MUni_Gif", "OnSceneExitbtn", "EXIT")
    return {"name": "AdScene", "objects": [canvas("GifAdCanvas", 190, [splash, exit_button])]}


def main():
    write_json(os.path.join(ROOT, "assets", "scenes", "ad_scene.scene.json"), animated_ad())
    write_json(os.path.join(ROOT, "assets", "scenes", "full_screen_ad.scene.json"), full_screen_ad())


if __name__ == "__main__":
    main()
