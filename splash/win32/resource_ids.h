// Resource ids shared by the resource script and the code. Frame N (1 to 29) of the logo
// animation is the RCDATA resource frame_resource_base + N, a progressive JPEG.
#pragma once

#define frame_resource_base 100
