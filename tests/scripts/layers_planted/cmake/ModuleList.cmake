# A tree with planted layering faults for scripts/check_layers.py (see tests/CMakeLists.txt).
set(TRANSPORTER_MODULE_DIRS platform/physics game/flow game/transport game/wheels)
