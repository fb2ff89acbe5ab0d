#pragma once
// Fitting a match camera to the screen's shape, so that every phone sees the board as wide.

// The vertical field of view, in degrees, that keeps `horizontalFoV` degrees across a screen of that size.
float VerticalFieldOfView(float horizontalFoV, float screenWidth, float screenHeight);

// The orthographic size (half the visible height) that keeps `sceneWidth` world units across the screen.
float OrthographicSize(float sceneWidth, float screenWidth, float screenHeight);
