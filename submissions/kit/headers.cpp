// Only its precompiled headers are used, by the submissions' builds.
