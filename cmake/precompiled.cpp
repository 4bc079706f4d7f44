// The precompiled Qt headers are made with this file's flags; it holds nothing of its own.
