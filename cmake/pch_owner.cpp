// Owns a shared precompiled header; holds no code of its own.
