// Placeholder until the sound output lands.
