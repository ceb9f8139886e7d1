#pragma once
// Distances on the WGS-84 ellipsoid.

// The geodesic distance between two points (signed degrees, north and east positive), in
// metres.
double geodesic_distance_m(double lat1, double lon1, double lat2, double lon2);
