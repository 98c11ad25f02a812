#pragma once

#include "platform/qr/FrameSource.h"

// The camera (Qt Multimedia) lives in a library of its own,
// libpc_camera_engine.so, opened when a scanner first asks for the camera,
// so a start that scans nothing neither links nor loads Qt Multimedia.
// Its entry points: whether the machine has a camera, and a frame source on
// the default one (the caller owns it).
using HasCameraFunction = bool (*)();
using CameraFrameSourceFunction = FrameSource *(*)();
#define PC_HAS_CAMERA_SYMBOL "pcHasCamera"
#define PC_CAMERA_FRAME_SOURCE_SYMBOL "pcCreateCameraFrameSource"
