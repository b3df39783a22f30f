#pragma once
// Ray scans on the pixels of curDC and the detour geometry of the route
// planner. Window pixels, y down; headings in degrees clockwise on the screen
// from +x (90 down, 180 left, 270 up). Obstacle pixels are exactly blue
// (0, 0, 255); every free pixel a scan examines is drawn in curDC's pen.
#include <wx/gdicmn.h>

// Index of the last entry of waypointX / waypointY.
constexpr int lastWaypoint = 55;

// Heading of B seen from A, in (0, 360]; A equal to B gives 360.
double HeadingDeg(double ax, double ay, double bx, double by);

// Scans from A toward B and R = clearRadius pixels beyond: 1 when no
// obstacle pixel is met, else the distance to the first one (truncated,
// capped at 32767; a distance of 1 is given as 2).
int ScanRay(double ax, double ay, double bx, double by);

// The point at distance r on heading h from A: with the offset truncated
// (OffsetPoint) or with the sum truncated (TruncatedPoint).
wxPoint OffsetPoint(int ax, int ay, double h, double r);
wxPoint TruncatedPoint(double ax, double ay, double h, double r);

// Stores waypoint idx; an idx outside the lists is not stored.
void StoreWaypoint(int idx, const wxPoint& point);
wxPoint Waypoint(int idx);

// Waypoint idx becomes the tangent point from A toward the circle of radius
// clearRadius + 7 around C, on the left (Minus) or the right (Plus); then the
// ray from A to it is scanned.
void TangentPointMinus(int ax, int ay, int cx, int cy, int idx);
void TangentPointPlus(int ax, int ay, int cx, int cy, int idx);

// Scans the two lines about clearRadius to each side of A-B, the right one
// first: 2 both free, 1 only the left free, 0 only the right free, 3 none.
int CheckCorridor(double ax, double ay, double bx, double by);

// For a line A-B free of obstacle pixels: stores B as waypoint idx when its
// corridor is free (0), else steers to a heading whose corridor is (1).
int SteerClear(int ax, int ay, int bx, int by, int idx);

// Draws in red the pixels a scan from A to B would examine up to B; 1.
int DrawRayRed(int unused, double ax, double ay, double bx, double by);
double Distance(double ax, double ay, double bx, double by);
// |A via| + |via B|.
double PathLength(int ax, int ay, const wxPoint& via, int bx, int by);
double ToDegrees(double radians);
// 360 - a from 180 up, else a.
double FoldAngle(double a);
// Copies elements 0 through n + 1 of src to dst.
void CopyInts(int n, int* dst, const int* src);
void DoNothing();
// b, or +-0.0001 after the sign of a when b is 0.
double NonZeroSigned(double a, double b);
double SafeAsin(double x);
double SafeAcos(double x);
